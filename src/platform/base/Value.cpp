/*
 * Implements the dynamic Value, the ordered ValueMap behind maps and plain objects, and lookup by
 * name in Object, with JSON in both directions. A Value's kind is the index of its variant, and
 * the conversions branch on it. Member access passes from the Value to its shared Object, which
 * tries the declared fields of its RecordType first and its entries second. Lists and objects are
 * held by shared pointer, so a change made through one Value shows in the others that hold the
 * same pointer.
 */
#include "base/Value.h"

#include "base/Record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

Value converted(const QJsonValue& json) {
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        // A null QString would become the null value, so an empty JSON string is built from a char
        // literal and stays a text.
        return json.toString().isEmpty() ? Value("") : Value(json.toString());
    case QJsonValue::Array: {
        std::vector<Value> items;
        for (const QJsonValue item : json.toArray())
            items.push_back(converted(item));
        return Value::list(std::move(items));
    }
    case QJsonValue::Object: {
        const QJsonObject members = json.toObject();
        Value object = Value::object();
        for (auto it = members.begin(); it != members.end(); ++it)
            object.set(it.key(), converted(it.value()));
        return object;
    }
    default:
        return nullptr;
    }
}

QJsonValue converted(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Flag:
        return value.truthy();
    case Value::Kind::Number:
        // JSON has no form for NaN or infinity; Qt writes them as null.
        return value.toNumber();
    case Value::Kind::Text:
        return value.text();
    case Value::Kind::List: {
        QJsonArray items;
        for (const Value& item : value.items())
            items << converted(item);
        return items;
    }
    case Value::Kind::Object: {
        QJsonObject members;
        // Only entries are written. A record that holds just declared fields has none and comes
        // out as {}.
        for (const auto& [key, member] : value.entries())
            members.insert(key, converted(member));
        return members;
    }
    default:
        return {};
    }
}

/// Writes each list once and stops at a length, so that neither a cycle nor heavy sharing can blow the text up.
void join(QString& text, const Values& items, QSet<const Values*>& written, int depth) {
    // The length is tested before each entry, not within one, so the last text added may run past
    // it.
    constexpr int deepest = 64, longest = 1 << 20;
    // Lists are told apart by address. With a = [1,2], the list [a, a] reads "1,2,": the second a
    // adds nothing, but its comma is already there.
    if (depth > deepest || written.contains(&items))
        return;
    written.insert(&items);
    for (int i = 0; i < items.size() && text.size() < longest; ++i) {
        if (i > 0)
            text += u',';
        // Entries use text() rather than toString(), so nothing leaves a gap: [1, null, 2] reads
        // "1,,2".
        if (items[i].isList())
            join(text, items[i].items(), written, depth + 1);
        else
            text += items[i].text();
    }
}

} // namespace

Value::Value(const QString& text) : data(nullptr) {
    if (!text.isNull())
        data = text;
}

// A null pointer becomes the null value instead of a List without a list, which items() would
// dereference.
Value::Value(std::shared_ptr<Values> list) : data(nullptr) {
    if (list)
        data = std::move(list);
}

Value::Value(std::shared_ptr<Object> object) : data(nullptr) {
    if (object)
        data = std::move(object);
}

Value Value::list(Values items) {
    return std::make_shared<Values>(std::move(items));
}

Value Value::object(std::initializer_list<std::pair<QString, Value>> entries) {
    const auto object = Ref<PlainObject>::make();
    for (const auto& [key, value] : entries)
        object->set(key, value);
    return object;
}

std::optional<Value> Value::fromJson(const QString& json) {
    // Qt reads only containers at the top level.
    const QJsonArray wrapped = QJsonDocument::fromJson("[" + json.toUtf8() + "]").array();
    // Text that does not parse gives an empty array, and "1,2" gives two entries; both are
    // refused, as one value is expected.
    return wrapped.size() == 1 ? std::optional(converted(wrapped[0])) : std::nullopt;
}

QString Value::toJson() const {
    // The value is wrapped in an array as in fromJson(), then the brackets are cut off: [5]
    // becomes 5.
    return QJsonDocument(QJsonArray{converted(*this)}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

bool Value::truthy() const {
    switch (kind()) {
    case Kind::Flag:
    case Kind::Number:
        return isNonZero(toNumber());
    case Kind::Text:
        return !std::get<QString>(data).isEmpty();
    default:
        // Lists and objects are truthy even when empty.
        return !isNothing();
    }
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Flag:
        return std::get<bool>(data);
    case Kind::Number:
        return std::get<double>(data);
    case Kind::Text:
        return ::toNumber(std::get<QString>(data));
    case Kind::List:
        // A list of one reads as its entry: ["5"] and [[5]] are both 5. Several entries or a
        // single object make no number.
        return items().size() > 1 || items().value(0).isObject() ? unsetNumber : ::toNumber(toString());
    default:
        return unsetNumber;
    }
}

QString Value::toString() const {
    switch (kind()) {
    case Kind::Absent:
        return QStringLiteral("undefined");
    case Kind::Null:
        return QStringLiteral("null");
    case Kind::Flag:
        return truthy() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Number:
        return toText(toNumber());
    case Kind::Text:
        return std::get<QString>(data);
    case Kind::List: {
        QSet<const Values*> written;
        QString text = QStringLiteral("");
        join(text, items(), written, 0);
        return text;
    }
    default:
        return sharedObject()->toString();
    }
}

const std::shared_ptr<Object>& Value::sharedObject() const {
    // The result is a reference, so the empty one must outlive the call. The same goes for the
    // statics in the functions below.
    static const std::shared_ptr<Object> none;
    return isObject() ? std::get<std::shared_ptr<Object>>(data) : none;
}

const std::shared_ptr<Values>& Value::sharedList() const {
    static const std::shared_ptr<Values> none;
    return isList() ? std::get<std::shared_ptr<Values>>(data) : none;
}

const Values& Value::items() const {
    static const Values none;
    return isList() ? *sharedList() : none;
}

const ValueMap& Value::entries() const {
    static const ValueMap none;
    const ValueMap* held = isObject() ? sharedObject()->entries() : nullptr;
    return held ? *held : none;
}

Value Value::operator[](const QString& name) const {
    return isObject() ? sharedObject()->get(name) : Value();
}

// Const because it changes the shared object, not the pointer held here.
void Value::set(const QString& name, const Value& value) const {
    as<Object>()->set(name, value);
}

bool looselyEqual(const Value& a, const Value& b) {
    if (a.isNothing() || b.isNothing())
        return a.isNothing() && b.isNothing();
    // Equal kinds need no conversion, and lists and objects compare by identity, so the list [5]
    // does not equal 5.
    if (a.kind() == b.kind() || a.kind() >= Value::Kind::List || b.kind() >= Value::Kind::List)
        return a == b;
    // What remains is two different kinds out of flag, number and text. true and "1" both read as
    // 1; a text that is no number reads as NaN and equals nothing.
    return a.toNumber() == b.toNumber();
}

Value ValueMap::value(const QString& key) const {
    const auto found = index.constFind(key);
    return found == index.cend() ? Value() : (*found)->second;
}

Texts ValueMap::keys() const {
    Texts keys;
    for (const auto& entry : ordered)
        keys.push_back(entry.first);
    return keys;
}

// An existing key keeps its place in the order and a new one goes to the end. The index stores
// list iterators, which stay valid while other entries come and go.
void ValueMap::set(const QString& key, Value value) {
    if (const auto found = index.constFind(key); found != index.cend())
        (*found)->second = std::move(value);
    else
        index.insert(key, ordered.emplace(ordered.end(), key, std::move(value)));
}

void ValueMap::remove(const QString& key) {
    // take() drops the key from the index and hands over its iterator, keeping both containers in
    // step. For an unknown key it would give an iterator that must not be erased, hence the test.
    if (index.contains(key))
        ordered.erase(index.take(key));
}

void ValueMap::clear() {
    index.clear();
    ordered.clear();
}

Value Object::get(const QString& name) const {
    // A declared field hides an entry of the same name, here and in set().
    if (const Field* field = recordType() ? recordType()->field(name) : nullptr)
        return field->get(*this);
    return entries() ? entries()->value(name) : Value();
}

void Object::set(const QString& name, const Value& value) {
    if (const Field* field = recordType() ? recordType()->field(name) : nullptr)
        field->set(*this, value);
    else if (entries())
        entries()->set(name, value);
}

// The base class keeps no misfits, so the converted value in the field is all it can give.
Value Object::asGiven(const Field& field) const {
    return field.get(*this);
}

// Fields are unset through Field::set(), so noteMisfit() is told of each with an absent value and
// a record that keeps misfits can drop them.
void Object::clear() {
    if (recordType())
        for (const Field& field : recordType()->fields)
            field.set(*this, Value());
    if (entries())
        entries()->clear();
}
