/*
 * Starts or ends the holding back of events; starting discards what was still held.
 */
#include "core/utils/Delay.h"

#include "App.h"
#include "core/events/EventManager.h"

void Utils::setDelay(bool delay) {
    EventManager& events = *App::events;
    if (delay)
        events.objDelayEvent.clear();
    // Each entry is removed before its dispatch, so events that listeners add meanwhile are sent
    // too. The flag changes only after that.
    while (!events.objDelayEvent.empty()) {
        const auto [name, data] = *events.objDelayEvent.begin();
        events.objDelayEvent.remove(name);
        events.dispatch(name, data, true);
    }
    events.isDelay = delay;
}
