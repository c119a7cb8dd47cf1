#pragma once

#include "base/Value.h"

// A record is a plain struct whose fields are declared once:
//
//     struct HeroCatVO : VOBase {
//         RECORD(VOBase);
//         FIELD(QString, desc);
//         FIELD(Ref<HeroQualityVO>, quality);
//         FIELD(Records<HeroVO>, heroes);
//     };
//
// One DEFINE_RECORD (base/RecordDefinition.h) then gives it the RecordType that drives decoding, encoding,
// merging, the text form and lookup by name. A field is a QString (null while unset), a double (NaN while unset),
// a bool, a Value, a Ref<T>, or a CheckedList of these. A trailing "_" is not part of its name.

struct Field {
    enum class Kind { Text, Number, Flag, List, Record, Any };

    /// What is the same for all fields of one C++ type.
    struct Access {
        Kind kind;
        /// The kind of a list's entries.
        Kind entryKind;
        /// The declared type of a record, or of a list's records; else null.
        const RecordType& (*recordType)();
        Value (*read)(const void* storage);
        bool (*write)(void* storage, const Value& value);
    };

    QString name;
    const Access* access;
    void* (*storage)(Object&);

    Kind kind() const { return access->kind; }
    Value get(const Object& record) const { return access->read(storage(const_cast<Object&>(record))); }
    /// Nothing unsets the field. A value of another type is converted where it can be (number, text, flag), else it
    /// unsets the field too; either way the result is false.
    bool set(Object& record, const Value& value) const {
        const bool fits = access->write(storage(record), value);
        record.noteMisfit(*this, fits ? Value() : value);
        return fits;
    }
};

struct RecordType {
    /// The wire name; empty for a base type.
    QString alias;
    /// Own and inherited, sorted by name.
    std::vector<Field> fields;
    std::shared_ptr<Object> (*create)();

    const Field* field(const QString& name) const;
};

/// The types that a decoder knows, by alias.
using AliasTable = QHash<QString, const RecordType*>;

template <int>
struct FieldSlot {};

template <class T>
inline T unsetField() {
    if constexpr (std::is_same_v<T, double>)
        return unsetNumber;
    else
        return T();
}

#define RECORD(BaseType)                                                                                               \
    using Base = BaseType;                                                                                             \
    static const RecordType& staticType();                                                                             \
    const RecordType* recordType() const override;                                                                     \
    static void describe() = delete;                                                                                   \
    [[maybe_unused]] static constexpr int firstSlot = __COUNTER__ + 1

#define FIELD(Type, name)                                                                                              \
    template <class Self>                                                                                              \
    static void describe(Self*, auto& fields, FieldSlot<__COUNTER__ - firstSlot>) {                                    \
        fields.template add<Type>(#name, [](Object& record) -> void* { return &static_cast<Self&>(record).name; });    \
    }                                                                                                                  \
    Type name = unsetField<Type>()
