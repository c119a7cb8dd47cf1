#include "server/frame/Module.h"
#include "server/world/Fight.h"

// Bonds and attribute totals follow from the rest of the player's record, so no other module has to keep them.
namespace sandbox {
namespace {

void refresh(Turn& turn) {
    refreshHeroes(turn.db, turn.player());
}

const Module heroValues("hero", {.tick = refresh, .afterCall = [](Call& call) { refresh(call); }});

} // namespace
} // namespace sandbox
