/*
 * Puts the client into the contest and adventure states that the gallery shows. Each table entry
 * pairs a scene name with a function that receives a Client, changes sandbox state where needed,
 * opens a view and then taps or moves time forward. The two helpers hold the openings that several
 * entries share.
 */
#include "gallery/Scenes.h"
#include "routes/adventure.h"
#include "routes/battle.h"

namespace {

void playFirstRound(Client& game) {
    game.open<QualifierView>();
    game.ui.tap("QualifierView._btnAction");
    // The result view appears some time after the tap, so the wait runs until it is visible, with
    // 15'000 as the limit.
    game.ui.until([&] { return game.ui.visible("QualifierResultView"); }, 15'000);
    game.ui.rest();
}

void startGame(Client& game, const Ref<AdventureGameVO>& record) {
    game.open<AdventureGameView>({record});
    // The record's type decides which start button exists: one that casts to AdventureMissionVO
    // uses LineStarView, any other uses ShootGameView.
    game.ui.tap(record.as<AdventureMissionVO>() ? "LineStarView._btnAction" : "ShootGameView._btnAction");
    game.ui.rest();
}

const Scenes contests{
    {"PVPListView-rewards",
     [](Client& game) {
         // Counted from the turn's own clock, so 90 are left whenever the scene runs.
         game.edit([](sandbox::Turn& turn) { turn.player().laddercdtime = turn.now() + 90; });
         game.open<PVPListView>();
         game.ui.tap("PVPListView._mcTab.2");
     }},
    {"ChallengeView",
     [](Client& game) {
         game.edit([](sandbox::Turn& turn) { turn.player().challengecdtime = turn.now() + 60; });
         game.open<ChallengeView>();
     }},
    {"PlayerInfoView", [](Client& game) { game.open<PlayerInfoView>({CampaignEnum::CHALLENGE()->ranks[0]->id}); }},
    {"QualifierResultView", playFirstRound},
    {"QualifierView-enrolled",
     [](Client& game) {
         playFirstRound(game);
         game.ui.tap("QualifierResultView._btnOk");
         game.ui.rest();
     }},
    {"AdventureGameView", [](Client& game) { game.open<AdventureGameView>({AdventureRandomEnum::ARCHERY()}); }},
    {"AdventureGameView-bow", [](Client& game) { startGame(game, AdventureRandomEnum::ARCHERY()); }},
    {"AdventureGameView-hit",
     [](Client& game) {
         startGame(game, AdventureRandomEnum::ARCHERY());
         game.ui.tapAt({400, 520});
         // A fixed step instead of a rest stops the scene at a set moment after the shot.
         game.ui.advance(400);
     }},
    {"AdventureGameView-judging",
     [](Client& game) {
         startGame(game, AdventureMissionEnum::STARGAZING());
         game.ui.untilShown("重现星图");
         // The first element names QPointF because a bare pair such as {671, 290} gives the loop
         // no type to deduce.
         for (const QPointF star : {QPointF(481, 460), {671, 290}, {801, 380}})
             game.ui.tapAt(star);
         game.ui.advance(3700);
     }},
    {"AdventureGameView-stars",
     [](Client& game) {
         startGame(game, AdventureMissionEnum::STARGAZING());
         game.ui.rest();
     }},
    {"LuckyView",
     [](Client& game) {
         game.open<LuckyView>();
         game.ui.tap("LuckyView._btnRandom");
     }},
    {"LuckySelectView", [](Client& game) { game.open<LuckySelectView>({4}); }},
};

} // namespace
