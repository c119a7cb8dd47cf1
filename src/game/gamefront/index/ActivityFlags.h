#pragma once

#include "base/Value.h"

/// The flags behind the dots of the two hubs' cards: Config::activityTip and Config::adventureTip.
namespace ActivityFlags {

enum class Hub { Fights, Adventures };

/// The change events on which the hub's flags depend.
std::vector<const char*> eventsOf(Hub hub);
/// Decides the flags that depend on the event.
void update(const QString& event, const Value& data);
/// Decides them all, which lowers those that only an event can raise.
void updateAll();
bool anyRaised(Hub hub);

} // namespace ActivityFlags
