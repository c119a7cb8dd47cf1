/*
 * Stages the blood campaign, the world boss, worship and the tree. The blood scenes share one
 * factory that writes prepared runs into the player before the view opens, and the boss scenes
 * share a helper that starts the campaign first. Some scenes then change the sandbox or the clock
 * while the view is open.
 */
#include "gallery/Scenes.h"
#include "routes/adventure.h"
#include "routes/rank.h"
#include "server/frame/Campaign.h"

namespace {

using sandbox::Turn;

/// Both runs stand at the twelfth stage, changed as the scene needs.
Scene tower(const QString& state, const std::function<void(CampaignBloodVO&)>& change) {
    return {"BloodyView-" + state, [=](Client& game) {
                game.edit([&](Turn& turn) {
                    for (const char* field : {"bloodyarchive1", "bloodyarchive2"}) {
                        // Each field gets an object of its own, whose id is the field's name, so
                        // the two runs share no state.
                        const auto run = Ref<CampaignBloodVO>::make();
                        run->id = field;
                        run->step = "bloodystagegroup_12_2";
                        run->attack = 0.33, run->troop = 0.03;
                        run->staramount = 34, run->starleft = 16, run->starreward = 3, run->m1 = 7200;
                        // Runs after the defaults, so the scene's values win: "bonus" puts attack
                        // and troop back to 0 from 0.33 and 0.03, while "battle" keeps them.
                        change(*run);
                        turn.player().set(field, run);
                    }
                });
                game.open<BloodyView>();
            }};
}

void openBoss(Client& game) {
    // The campaign is started on the server side first, so the view opens on a running fight.
    game.edit([](Turn& turn) { sandbox::orderCampaign(turn, "campaign_start", "campaign_worldboss"); });
    game.open<WorldBossView>();
}

const Scenes modes{
    tower("bonus", [](auto& run) { run.attack = run.troop = 0; }),
    tower("battle", [](auto&) {}),
    tower("draw", [](auto& run) { run.before = "bloodystagegroup_11_2"; }),
    tower("enhance", [](auto& run) { run.enhance = "bloodyenhance_1,bloodyenhance_4,bloodyenhance_10"; }),
    tower("result", [](auto& run) { run.finished = 1; }),
    {"BloodyRankView-empty",
     [](Client& game) {
         // Clears the ranking before the view reads it.
         App::db->server->bloody0 = {};
         game.open<BloodyRankView>();
     }},
    {"WorldBossView", openBoss},
    {"WorldBossView-dying",
     [](Client& game) {
         openBoss(game);
         game.edit([](Turn& turn) {
             const auto own = Ref<RoomMemberVO>::make();
             own->id = turn.player().id, own->name = turn.player().name;
             own->score = 456'789, own->m2 = 92, own->castamount = 9, own->castrate = 4;
             own->attackcdtime = turn.now() + 48;
             // The board is keyed by player id, so this entry is the player's own row.
             sandbox::put(turn.server().worldbossboard, own->id, own);
         });
         // Opened again so that the view is built with the new board entry.
         game.open<WorldBossView>();
         game.ui.tap("WorldBossView._btnHurt");
         game.ui.rest();
         // Lowered while the view is showing. The short step of 300 after it keeps the scene close
         // to the moment of the change.
         game.edit([](Turn& turn) { turn.server().worldbosstroop = 300'000; });
         game.ui.advance(300);
     }},
    {"WorldBossView-between",
     [](Client& game) {
         openBoss(game);
         // Moves the clock on by 2'400'000 in one step with the boss view already open; the rest
         // then lets the view catch up.
         game.clock.advance(40 * 60'000);
         game.ui.rest();
     }},
    {"WorshipInfoView",
     [](Client& game) {
         game.open<WorshipView>();
         // Opens on top of WorshipView, so the order of the two calls matters.
         game.open<WorshipInfoView>({"worship_member"});
     }},
    {"TreeView-shaking",
     [](Client& game) {
         game.open<TreeView>();
         game.ui.tap("TreeView._btnGet10");
         // Stops part of the way after the tap instead of resting, so that the tree is caught
         // while it shakes.
         game.ui.advance(1500);
     }},
};

} // namespace
