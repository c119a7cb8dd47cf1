#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"

#include <deque>
#include <unordered_map>

/// The application's event bus: named events that carry one value.
class EventManager {
public:
    /// While set, the cache's change events are held in objDelayEvent, one value a name, instead of being raised.
    bool isDelay = false;
    ValueMap objDelayEvent;

    /// The listener takes `const Value&` or nothing, and is removed when `owner` ends. Adding it again changes nothing.
    template <class F>
    void add(const QString& event, Lifetime& owner, F listener) {
        listeners[event].connect(owner, std::move(listener));
    }

    void dispatch(const QString& event, const Value& data = {}, bool log = false);
    /// Queues the event for dispatchAll(), unless its name never had a listener.
    void cacheEvent(const QString& event, const Value& data = {}, bool log = false);
    void dispatchAll();

private:
    std::unordered_map<QString, Signal<const Value&>> listeners;
    std::deque<std::pair<QString, Value>> queue;
};
