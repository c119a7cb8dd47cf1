#pragma once

#include "base/Record.h"
#include "db/RecordTypes.h"
#include "db/TextForm.h"

/// The base of every record that the server owns and keeps up to date with deltas.
/// The …Dict() and …Cache() getters of its subtypes read the application's store.
struct CacheBase : Object {
    RECORD(Object);
    FIELD(QString, id);
    FIELD(QString, uuid);

    /// Merges a delta. The rule, in cache/Merge.cpp, is the server's contract.
    void updateCache(const Value& delta);

    /// The alias, then the names of the fields.
    Texts properties() const { return propertiesOf(*this); }
    QString toString() const override { return textForm(*this, Nested::Whole); }

    // A delta clears a map, list or text by giving it 0, which the typed field cannot hold.
    void noteMisfit(const Field& field, const Value& value) override;
    Value asGiven(const Field& field) const override;

private:
    std::vector<std::pair<QString, Value>> misfits;
};

/// What a delta (a typed record, a map or a plain object) carries under a name; absent when it carries nothing.
Value carried(const Value& delta, const QString& name);
