#include "server/frame/Module.h"
#include "server/world/Fight.h"
#include "server/world/Holdings.h"

#include <cmath>

// Bonds and attribute totals follow from the rest of the player's record, so no other module has to keep them.
namespace sandbox {
namespace {

void refresh(Turn& turn) {
    refreshRelations(turn.db, turn.player());
    for (const auto& hero : turn.player().playerheroList()) {
        Attributes total = attributesOf(turn.db, turn.player(), *hero);
        for (const auto& attribute : turn.db.attrhero)
            hero->set(attribute->uuid, std::floor(total[*attribute]));
    }
}

const Module heroValues("hero", {.tick = refresh, .afterCall = [](Call& call) { refresh(call); }});

} // namespace
} // namespace sandbox
