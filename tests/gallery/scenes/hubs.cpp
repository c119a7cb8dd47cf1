/*
 * Opens the rules of three campaigns, each taken from the campaign's own record, and the activity
 * list for a low-level player.
 */
#include "gallery/Scenes.h"
#include "routes/adventure.h"

namespace {

const Scenes hubs{
    {"QualifierRuleView-boss",
     [](Client& game) { game.open<QualifierRuleView>({CampaignEnum::WORLDBOSS()->getRule()}); }},
    {"QualifierRuleView-arena",
     [](Client& game) { game.open<QualifierRuleView>({CampaignEnum::CHALLENGE()->getRule()}); }},
    {"QualifierRuleView-tournament",
     [](Client& game) { game.open<QualifierRuleView>({CampaignEnum::QUALIFIER()->getRule()}); }},
    {"ActivityView-locked",
     [](Client& game) {
         // Lowered before the view opens, so that entry 3, scrolled to at 650, is drawn for level
         // 15.
         game.edit([](sandbox::Turn& turn) { turn.player().level = 15; });
         game.open<ActivityView>({.scroll = 650, .id = 3});
     }},
};

} // namespace
