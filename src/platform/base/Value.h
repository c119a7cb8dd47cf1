#pragma once

#include "base/Checked.h"
#include "base/Number.h"

#include <QHash>
#include <QString>
#include <list>
#include <optional>
#include <variant>

class Value;
class ValueMap;
struct Field;
struct RecordType;

using Values = CheckedList<Value>;
using Texts = CheckedList<QString>;
using Numbers = CheckedList<double>;

/// The dynamic value of the wire, of untyped fields and of maps. Lists and objects are shared, not copied.
class Value {
public:
    enum class Kind { Absent, Null, Flag, Number, Text, List, Object };

    Value() = default;
    Value(std::nullptr_t) : data(nullptr) {}
    Value(bool flag) : data(flag) {}
    Value(int number) : data(double(number)) {}
    Value(double number) : data(number) {}
    Value(const char* text) : data(QString::fromUtf8(text)) {}
    /// A null QString is the null value; "" is a text.
    Value(const QString& text);
    Value(std::shared_ptr<Values> list);
    Value(std::shared_ptr<Object> object);
    template <class T>
    Value(const Ref<T>& record) : Value(record.shared()) {}
    Value(const void*) = delete;

    static Value list(Values items = {});
    template <class Range>
    static Value listOf(const Range& items) {
        return list(std::vector<Value>(std::begin(items), std::end(items)));
    }
    /// A plain object.
    static Value object(std::initializer_list<std::pair<QString, Value>> entries = {});

    /// Nothing when the text is not JSON.
    static std::optional<Value> fromJson(const QString& json);
    /// Compact. For values that the program made: a cycle would not end.
    QString toJson() const;

    Kind kind() const { return Kind(data.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }
    /// Null or absent.
    bool isNothing() const { return kind() <= Kind::Null; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isObject() const { return kind() == Kind::Object; }

    /// False for nothing, false, 0, NaN and "".
    bool truthy() const;
    /// Null is 0, absent is NaN, a text is read, a list goes by its text.
    double toNumber() const;
    int toInt() const { return ::toInt(toNumber()); }
    /// The text form: nothing reads "null" or "undefined", a list is joined by ",".
    QString toString() const;
    /// For showing: as toString(), but nothing reads as empty.
    QString text() const { return isNothing() ? QString() : toString(); }

    /// The record, if it is a T.
    template <class T>
    Ref<T> as() const {
        return Ref<T>::narrow(sharedObject());
    }
    /// The same for what was looked up by `key`: following the nothing names the key, or says that it was empty.
    template <class T>
    Ref<T> as(const QString& key) const {
        const auto record = as<T>();
        return record ? record : Ref<T>::missing(key.toStdString());
    }
    const std::shared_ptr<Object>& sharedObject() const;
    const std::shared_ptr<Values>& sharedList() const;

    /// Empty unless this is a list.
    const Values& items() const;
    /// Empty unless this is a plain object or a map.
    const ValueMap& entries() const;
    /// A field or an entry; absent when there is none.
    Value operator[](const QString& name) const;
    /// Throws unless this is an object.
    void set(const QString& name, const Value& value) const;

    /// Same kind and value; lists and objects are equal only to themselves.
    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, QString, std::shared_ptr<Values>,
                 std::shared_ptr<Object>>
        data;
};

/// 5 equals "5", false equals 0 and ""; null equals only absent.
bool looselyEqual(const Value& a, const Value& b);

/// Text to value, in insertion order, with constant-time lookup and removal.
class ValueMap {
public:
    using Entry = std::pair<QString, Value>;

    ValueMap() = default;
    ValueMap(const ValueMap&) = delete;
    ValueMap& operator=(const ValueMap&) = delete;

    int size() const { return int(ordered.size()); }
    bool empty() const { return ordered.empty(); }
    bool contains(const QString& key) const { return index.contains(key); }
    /// Absent when there is no such key.
    Value value(const QString& key) const;
    Texts keys() const;

    void set(const QString& key, Value value);
    void remove(const QString& key);
    void clear();

    auto begin() const { return ordered.begin(); }
    auto end() const { return ordered.end(); }

private:
    std::list<Entry> ordered;
    QHash<QString, std::list<Entry>::iterator> index;
};

/// What a Value points at: a typed record (declared fields), a plain object (entries) or a map (both).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Null for a plain object.
    virtual const RecordType* recordType() const { return nullptr; }
    /// Null for a record that holds only its declared fields.
    virtual ValueMap* entries() { return nullptr; }
    const ValueMap* entries() const { return const_cast<Object*>(this)->entries(); }

    /// The declared field of that name, else the entry, else absent.
    Value get(const QString& name) const;
    /// A name that is neither declared nor can be an entry is skipped.
    void set(const QString& name, const Value& value);
    /// Unsets everything, which takes the object out of any cycle.
    void clear();

    virtual QString toString() const { return QStringLiteral("[object Object]"); }

    /// Told of every Field::set(), with the value if it did not fit the field and else with an absent one.
    virtual void noteMisfit(const Field&, const Value&) {}
    /// A field's value as it was given: the misfit, in a record that keeps them.
    virtual Value asGiven(const Field& field) const;
};

class PlainObject final : public Object {
public:
    using Object::entries;
    ValueMap* entries() override { return &members; }

private:
    ValueMap members;
};
