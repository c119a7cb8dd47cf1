/*
 * Raises an event at once, or holds it in a queue that dispatchAll() later empties in order of
 * arrival.
 */
#include "core/events/EventManager.h"

#include "App.h"
#include "core/global/MyLogManager.h"

void EventManager::dispatch(const QString& event, const Value& data, bool log) {
    if (log)
        App::log->info("Event Dispatch: " + event);
    if (const auto found = listeners.find(event); found != listeners.end())
        found->second(data);
}

void EventManager::cacheEvent(const QString& event, const Value& data, bool log) {
    if (log)
        App::log->info("Cache Event: " + event);
    if (listeners.contains(event))
        queue.emplace_back(event, data);
}

void EventManager::dispatchAll() {
    // The queue is tested afresh each round, so events that listeners add meanwhile go out in the
    // same call.
    while (!queue.empty()) {
        const auto [event, data] = std::move(queue.front());
        queue.pop_front();
        dispatch(event, data);
    }
}
