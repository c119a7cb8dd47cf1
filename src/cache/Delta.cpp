/*
 * Applies a server delta to the database's root records and returns the resulting events, so the
 * caller can raise them once all data is in place.
 */
#include "cache/Delta.h"

#include "db/DataBase.h"

#include <cmath>

namespace {

// Names events like "passport_level_update", with the field in lower case.
void listFieldEvents(const QString& root, const CacheBase& merged, const Value& delta,
                     std::vector<ChangeEvent>& events) {
    for (const Field& field : merged.recordType()->fields) {
        const Value value = carried(delta, field.name);
        if (value.isNothing() || field.name == u"id" || field.name == u"uuid")
            continue;
        // Text that is no number yields no event for a numeric field.
        if (field.kind() != Field::Kind::List && field.get(merged).isNumber() && std::isnan(value.toNumber()))
            continue;
        events.push_back({root + u'_' + field.name.toLower() + "_update", value});
    }
}

// A non-object or an id of 0 empties the root. A value the field does not accept as it is gets
// copied into a new record of the field's type.
void replace(DataBase& db, const Field& root, const Value& value) {
    if (!value.isObject() || looselyEqual(value["id"], "0")) {
        root.set(db, nullptr);
    } else if (!root.set(db, value)) {
        const Value typed = root.access->recordType().create();
        typed.as<CacheBase>()->updateCache(value);
        root.set(db, typed);
    }
}

} // namespace

std::vector<ChangeEvent> applyDelta(DataBase& db, const Value& delta, double now) {
    std::vector<ChangeEvent> events;
    for (const Field& root : DataBase::staticType().fields) {
        const Value value = root.kind() == Field::Kind::Record ? delta.entries().value(root.name) : Value();
        if (value.isNothing())
            continue;
        const auto held = root.get(db).as<CacheBase>();
        // The same id merges in place, so existing references see the change.
        if (held && !held->id.isEmpty() && looselyEqual(held->id, value["id"])) {
            held->updateCache(value);
            listFieldEvents(root.name, *held, value, events);
        } else {
            replace(db, root, value);
            events.push_back({root.name + "_id_update", value});
        }
        events.push_back({root.name + "_allupdate", root.get(db)});
    }
    // Runs after the loop, which may have replaced the server record.
    if (db.server && delta["server"]["servertime"].truthy())
        db.server->clienttime = now;
    return events;
}
