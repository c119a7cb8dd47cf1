/*
 * Keeps a record type's fields in a table sorted by name: add() collects them, finish() sorts
 * them, and field() depends on that order for its binary search.
 */
#include "base/RecordDefinition.h"

const Field* RecordType::field(const QString& name) const {
    const auto found = std::ranges::lower_bound(fields, name, std::less(), &Field::name);
    return found != fields.end() && found->name == name ? &*found : nullptr;
}

void reflection::Builder::add(const char* name, const Field::Access& access, void* (*storage)(Object&)) {
    QString wireName = QString::fromLatin1(name);
    if (wireName.endsWith(u'_'))
        wireName.chop(1);
    fields.push_back({wireName, &access, storage});
}

RecordType reflection::Builder::finish(const QString& alias, std::shared_ptr<Object> (*create)()) {
    // Inherited fields were put in first, so only a sort of the complete list gives the order
    // field() needs.
    std::ranges::sort(fields, std::less(), &Field::name);
    return {alias, std::move(fields), create};
}
