/*
 * Converts between text and values: parseValue and valueOf read a parameter or follow a path into
 * an earlier result, and toString writes a value out for reading. Reading tries flag, number and
 * path in that order and falls back to the text. Writing is recursive and bounded, with one set of
 * visited containers shared by the whole call.
 */
#include "utils/ParamUtil.h"

#include "base/Record.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace ParamUtil {
namespace {

/// Null unless the text begins with a whole number.
QString leadingWhole(const QString& text) {
    static const QRegularExpression whole(R"(^\s*[+-]?[0-9]+)");
    return whole.match(text).captured();
}

int wrappedTo32Bits(double number) {
    // The remainder is taken first so that the 64-bit conversion stays in range; 3000000000 then
    // narrows to -1294967296.
    return qint32(toInt64(std::fmod(number, 0x1p32)));
}

std::vector<ValueMap::Entry> membersOf(const Value& value) {
    std::vector members(value.entries().begin(), value.entries().end());
    // Items are keyed by the running count, so a plain list gets the names 0, 1, 2.
    for (const Value& item : value.items())
        members.emplace_back(toText(double(members.size())), item);
    if (const auto record = value.as<Object>(); record && !record->entries())
        for (const Field& field : record->recordType()->fields)
            members.emplace_back(field.name, field.get(*record));
    return members;
}

/// Each container is written once, and the text stops at a length: what comes from the wire may be cyclic or heavily
/// shared.
void format(QString& text, const Value& value, QSet<const void*>& written, int depth) {
    constexpr int deepest = 32, longest = 1 << 16;
    if (!value.isList() && !value.isObject()) {
        text += value.toString();
        return;
    }
    const void* address = value.isList() ? static_cast<void*>(value.sharedList().get()) : value.sharedObject().get();
    // Addresses are never taken out of the set, so a container that is merely shared is also
    // shortened the second time.
    if (depth > deepest || written.contains(address)) {
        text += "{...}";
        return;
    }
    written.insert(address);
    // A record is spread into its fields only at the top; a nested one is left to its own
    // toString.
    const bool nestedRecord = depth > 0 && value.isObject() && !value.sharedObject()->entries();
    const auto members = nestedRecord ? std::vector<ValueMap::Entry>() : membersOf(value);
    if (members.empty()) {
        text += value.toString();
        return;
    }
    text += u'{';
    for (const char* separator = ""; const auto& [key, member] : members) {
        // Past the length limit further members are skipped, but the braces already open are still
        // closed.
        if (!member.truthy() || text.size() > longest)
            continue;
        text += std::exchange(separator, ",") + key + u'=';
        format(text, member, written, depth + 1);
    }
    text += u'}';
}

} // namespace

Value parseValue(const QString& text, const Value& lastResult) {
    if (text == u"true" || text == u"false")
        return text == u"true";
    if (!leadingWhole(text).isNull())
        return wrappedTo32Bits(toNumber(text));
    // "$R.0.name" leaves the path 0, name; a hyphen anywhere keeps the whole as text.
    if (text.startsWith(u"$R.") && !text.contains(u'-'))
        return valueOf(text.split(u'.').mid(1), lastResult);
    return text;
}

Value valueOf(const QStringList& path, Value value) {
    for (const QString& key : path) {
        const QString position = leadingWhole(key);
        // Digits count as a position only on a list; elsewhere "0" is looked up as a key.
        value = value.isList() && !position.isNull() ? value.items().value(toInt(position)) : value[key];
    }
    return value.isAbsent() ? nullptr : value;
}

QString toString(const Value& value) {
    QSet<const void*> written;
    QString text;
    format(text, value, written, 0);
    return text;
}

} // namespace ParamUtil
