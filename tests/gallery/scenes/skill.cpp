/*
 * Shows skill details, the slot views, the choice of upgrade materials and the pieces. The upgrade
 * scenes form a chain, each going one step further: materials chosen, choice confirmed, upgrade
 * sent.
 */
#include "routes/skill.h"
#include "gallery/Scenes.h"
#include "support/Gear.h"

namespace {

SkillSlotArgs secondSlot(const Client& game) {
    // Slot index 1 goes with skill2, since the index counts from zero; both have to name the same
    // slot.
    return {1, stagedHero(game).id, stagedHero(game).skill2};
}

void chooseMaterials(Client& game) {
    game.open<SkillUpgradeView>({.skillId = stagedHero(game).skill1});
    game.ui.tap("SkillUpgradeView._mcSkills.0");
    // Picks rows 0, 1 and 3 and leaves row 2 unselected.
    for (const char* control : {"_mcItem.0._mcSelect", "_mcItem.1._mcSelect", "_mcItem.3._mcSelect"})
        game.ui.tap(QString("SkillSelectView.") + control);
}

void enhance(Client& game, bool send) {
    chooseMaterials(game);
    game.ui.tap("SkillSelectView._btnSelectOk");
    // With send false the scene stops at the filled upgrade view; with true it goes on to the
    // result.
    if (send)
        game.ui.tap("SkillUpgradeView._btnUpgrade");
    game.ui.rest();
}

const Scenes skill{
    {"SkillInfoView",
     [](Client& game) {
         game.open<SkillInfoView>({App::db->get<SkillVO>("skill_24"), 3});
     }},
    {"SkillShipInfoView", [](Client& game) { game.open<SkillShipInfoView>(secondSlot(game)); }},
    {"SkillListAddView", [](Client& game) { game.open<SkillListAddView>(secondSlot(game)); }},
    {"SkillSelectView", chooseMaterials},
    {"SkillUpgradeView", [](Client& game) { enhance(game, false); }},
    {"SkillUpgradeView-result", [](Client& game) { enhance(game, true); }},
    {"SkillPieceListView", [](Client& game) { game.open<SkillPieceListView>(); }},
    {"SkillPieceListView-five", [](Client& game) { game.open<SkillPieceListView>({"pieceskill_9"}); }},
};

} // namespace
