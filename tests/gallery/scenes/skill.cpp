#include "routes/skill.h"
#include "gallery/Scenes.h"
#include "support/Gear.h"

namespace {

SkillSlotArgs secondSlot(const Client& game) {
    return {1, stagedHero(game).id, stagedHero(game).skill2};
}

const Scenes skill{
    {"SkillInfoView",
     [](Client& game) {
         game.open<SkillInfoView>({App::db->get<SkillVO>("skill_24"), 3});
     }},
    {"SkillShipInfoView", [](Client& game) { game.open<SkillShipInfoView>(secondSlot(game)); }},
};

} // namespace
