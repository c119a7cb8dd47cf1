#include "db/TextForm.h"

#include "base/Record.h"

#include <QScopeGuard>

namespace {

// Heroes list their bonds and bonds their heroes, so even the paths without a cycle are far too many to write out.
constexpr std::size_t deepest = 16;
constexpr int mostRecords = 2000;
constexpr qsizetype longest = 1 << 20;

// Lists write their records through toString(), which cannot carry this along.
thread_local std::vector<const Object*> beingWritten;
thread_local int written = 0;

} // namespace

QString textForm(const Object& record, Nested nested) {
    if (beingWritten.empty())
        written = 0;
    if (std::ranges::count(beingWritten, &record) || beingWritten.size() >= deepest || ++written > mostRecords)
        return record.get("id").toString();
    beingWritten.push_back(&record);
    const auto leave = qScopeGuard([] { beingWritten.pop_back(); });

    QString text = u'[' + record.recordType()->alias + "]: {";
    for (const Field& field : record.recordType()->fields) {
        if (text.size() > longest)
            break;
        const Value value = field.get(record);
        const bool byId = nested == Nested::ById && value.isObject() && value.sharedObject()->recordType();
        text += field.name + ": " + (byId ? value["id"] : value).toString() + ", ";
    }
    return text + u'}';
}

Texts propertiesOf(const Object& record) {
    Texts names{record.recordType()->alias};
    for (const Field& field : record.recordType()->fields)
        names.push_back(field.name);
    return names;
}
