#pragma once

#include "base/Value.h"

class DataBase;

struct ChangeEvent {
    QString name;
    Value data;
};

/// Merges an answer or a push into the store's cache roots, and lists the events to raise in their order.
/// `now` is the device's clock in milliseconds, to which a new server time is pinned.
std::vector<ChangeEvent> applyDelta(DataBase& db, const Value& delta, double now);
