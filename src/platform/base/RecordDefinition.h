/*
 * Maps each C++ field type to an Access, which bundles its kind, reader and writer, and walks a
 * record's numbered describe() overloads to collect its fields. The first call of a record's
 * staticType() runs Builder::build(), which starts from the base type's finished fields, adds the
 * record's own slot by slot and sorts the lot. From then on Field::get() and Field::set() go
 * through the Access, which casts the untyped storage pointer back to the declared type.
 */
#pragma once

#include "base/Record.h"

// Turns the FIELD lines of a record into its RecordType. Included only where records are defined.

namespace reflection {

template <class T>
struct Traits;

struct Scalar {
    static constexpr Field::Kind entryKind = Field::Kind::Any;
    static constexpr const RecordType& (*recordType)() = nullptr;
    static Value read(const auto& held) { return held; }
};

template <>
struct Traits<QString> : Scalar {
    static constexpr auto kind = Field::Kind::Text;
    static bool write(QString& held, const Value& value) {
        // Kinds are ordered, so flags and numbers become their text while lists and objects give a
        // null string. The number 5 is stored as "5", yet the result is false because it was not a
        // text.
        held = value.kind() < Value::Kind::List ? value.text() : QString();
        return value.isText() || value.isNothing();
    }
};

template <>
struct Traits<double> : Scalar {
    static constexpr auto kind = Field::Kind::Number;
    static bool write(double& held, const Value& value) {
        // Nothing is tested first because toNumber() reads null as 0, which would make an unset
        // field look set.
        held = value.isNothing() ? unsetNumber : value.toNumber();
        return value.isNumber() || value.isNothing();
    }
};

template <>
struct Traits<bool> : Scalar {
    static constexpr auto kind = Field::Kind::Flag;
    static bool write(bool& held, const Value& value) {
        held = value.truthy();
        // Absent and Null come before Flag, so nothing and flags fit. The number 1 stores true but
        // still counts as a misfit.
        return value.kind() <= Value::Kind::Flag;
    }
};

template <>
struct Traits<Value> : Scalar {
    static constexpr auto kind = Field::Kind::Any;
    static bool write(Value& held, const Value& value) {
        held = value;
        return true;
    }
};

template <class T>
struct Traits<Ref<T>> : Scalar {
    static constexpr auto kind = Field::Kind::Record;
    static constexpr const RecordType& (*recordType)() = &T::staticType;
    static bool write(Ref<T>& held, const Value& value) {
        held = value.as<T>();
        return held || value.isNothing();
    }
};

template <class T>
struct Traits<CheckedList<T>> {
    static constexpr auto kind = Field::Kind::List;
    static constexpr auto entryKind = Traits<T>::kind;
    static constexpr auto recordType = Traits<T>::recordType;
    // An unset list reads as null, a set but empty one as an empty list. The entries go into a new
    // list, so adding to what was read does not reach the field.
    static Value read(const CheckedList<T>& held) { return held.isSet() ? Value::listOf(held) : nullptr; }
    static bool write(CheckedList<T>& held, const Value& value) {
        std::vector<T> entries(value.items().size());
        // The result of each entry's write is dropped: a misfitting entry is converted or unset in
        // its place, and the list as a whole still fits.
        for (int i = 0; const Value& item : value.items())
            Traits<T>::write(entries[i++], item);
        held = value.isList() ? CheckedList<T>(std::move(entries)) : CheckedList<T>();
        return value.isList() || value.isNothing();
    }
};

// One instance per field type with static lifetime, since each Field keeps only a pointer to it.
template <class T>
inline constexpr Field::Access access{
    Traits<T>::kind, Traits<T>::entryKind, Traits<T>::recordType,
    [](const void* storage) { return Traits<T>::read(*static_cast<const T*>(storage)); },
    [](void* storage, const Value& value) { return Traits<T>::write(*static_cast<T*>(storage), value); }};

class Builder {
public:
    template <class T>
    void add(const char* name, void* (*storage)(Object&)) {
        add(name, access<T>, storage);
    }

    template <class Record>
    static RecordType build(const QString& alias) {
        Builder builder;
        // The base's list already includes what the base inherited. Object ends the chain, as it
        // has no staticType().
        if constexpr (!std::is_same_v<typename Record::Base, Object>)
            builder.fields = Record::Base::staticType().fields;
        builder.addFrom<Record, 0>();
        return builder.finish(alias, [] { return Ref<Record>::make().shared(); });
    }

private:
    // Stops at the first slot without a describe() overload, so slots must follow each other
    // without a gap. If RECORD draws 7 from __COUNTER__, firstSlot is 8 and the next two FIELD
    // lines draw 8 and 9, giving slots 0 and 1. Another use of __COUNTER__ between them would end
    // the walk early and lose the later fields.
    template <class Record, int slot>
    void addFrom() {
        // Carries only the type from which describe() deduces Self; it is never dereferenced.
        constexpr Record* self = nullptr;
        if constexpr (requires { Record::describe(self, *this, FieldSlot<slot>()); }) {
            Record::describe(self, *this, FieldSlot<slot>());
            addFrom<Record, slot + 1>();
        }
    }

    void add(const char* name, const Field::Access& access, void* (*storage)(Object&));
    RecordType finish(const QString& alias, std::shared_ptr<Object> (*create)());

    std::vector<Field> fields;
};

} // namespace reflection

// The table is a local static built on first call, so a base defined in another source file is
// ready whenever a derived record asks for it.
#define DEFINE_RECORD(Record, alias)                                                                                   \
    const RecordType& Record::staticType() {                                                                           \
        static const RecordType described = reflection::Builder::build<Record>(alias);                                 \
        return described;                                                                                              \
    }                                                                                                                  \
    const RecordType* Record::recordType() const {                                                                     \
        return &staticType();                                                                                          \
    }
