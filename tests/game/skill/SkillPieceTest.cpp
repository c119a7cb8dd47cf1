/*
 * Collects skill fragments: a missing one is fought for with a token, and a complete set is
 * composed into a skill. openWith gives the player an exact stock and token count, then opens the
 * list at a chosen set; the tests tap fragments by their place on the circle. The fight is played
 * to its result screen, and that has to be closed before the list can be used again.
 */
#include "game/gamefront/skill/SkillPieceListView.h"
#include "routes/adventure.h"
#include "routes/battle.h"
#include "support/GameTest.h"
#include "support/Gear.h"

using testing::ElementsAre;

namespace {

struct SkillPieces : GameTest {
    void openWith(const Stacks& fragments, double tokens, const QString& set = {}) {
        edit([&](sandbox::Turn& turn) {
            // Pays back every fragment already held, so that the list contains just what the test
            // grants.
            for (const auto& held : turn.player().pieceskillList())
                turn.pay(held->id, held->amount);
            for (const auto& [key, amount] : fragments)
                turn.grant(key, amount);
            turn.player().token = tokens;
        });
        open<SkillPieceListView>({set});
    }
    static SkillPieceListView& view() { return App::dialog->getPanel<SkillPieceListView>(); }

    const QString fragment = "SkillPieceListView._mcItem._mcSkills.";
    const QString compose = "SkillPieceListView._mcItem._btnCompose";
};

TEST_F(SkillPieces, SetsAreOrderedAndTheirFragmentsStandOnACircle) {
    openWith({{"pieceskill_12:1", 1}, {"pieceskill_12:3", 4}, {"pieceskill_13:1", 2}, {"pieceskill_3:1", 9}}, 0,
             "pieceskill_12");
    EXPECT_THAT(keysIn(view()._mcPiece), ElementsAre("pieceskill_3", "pieceskill_13", "pieceskill_12"));
    EXPECT_EQ(view()._mcPiece.selectedRow().amount, 4);
    // The first fragment stands at the top and the second a quarter turn clockwise, 180 from the
    // centre, as y grows downwards. Rounding to whole points hides what sine and cosine leave
    // over.
    EXPECT_EQ(ui.get(fragment + "0").pos().toPoint(), QPoint(0, -180));
    EXPECT_EQ(ui.get(fragment + "1").pos().toPoint(), QPoint(180, 0));
    EXPECT_FALSE(ui.canTap(compose));
    ui.tap(fragment + "1");
    EXPECT_TRUE(ui.shows("您当前令牌已经用完"));
    EXPECT_TRUE(calls().empty());
}

TEST_F(SkillPieces, TheLastFragmentIsWonAndTheSkillComposed) {
    openWith({{"pieceskill_1:1", 1}, {"pieceskill_1:3", 1}, {"pieceskill_3:1", 1}}, 3, "pieceskill_1");
    const int skills = player().skillList().size();
    // Places count from 0 and keys from 1, so place 0 is the held pieceskill_1:1 and its tap sends
    // nothing. Place 1 is the missing second fragment, which costs one of the three tokens.
    ui.tap(fragment + "0");
    ui.tap(fragment + "1");
    ui.until([&] { return ui.canTap("BattleResultView.close"); }, 120'000);
    ui.rest();
    ui.tap("BattleResultView.close");
    ui.rest();
    EXPECT_EQ(ui.text("SkillPieceListView._tfToken"), "2/10");
    ui.tap(compose);
    ui.rest();
    EXPECT_THAT(calls(), ElementsAre("piece.execute(pieceskill_1,2)", "piece.compose(pieceskill_1)"));
    EXPECT_TRUE(ui.text("ItemAlertView").contains("力劈华山"));
    EXPECT_EQ(player().skillList().size(), skills + 1);
    // Composing uses up the fragments, so the set leaves the list.
    EXPECT_THAT(keysIn(view()._mcPiece), ElementsAre("pieceskill_3"));
}

TEST_F(SkillPieces, AnErrorInPlaceOfTheFightShowsItsMessage) {
    openWith({{"pieceskill_1:1", 1}}, 3);
    const auto error = Ref<ErrorCodeVO>::make();
    error->id = "piece_execute.2";
    // The call itself succeeds, but its result is an error record where the fight would be; the id
    // of that record selects the message.
    server.answerNext("piece.execute", Value::object({{"result", error}}));
    ui.tap(fragment + "1");
    ui.untilShown("令牌不足");
    EXPECT_FALSE(isOpen<BattleFightView>());
}

TEST_F(SkillPieces, WithoutFragmentsOnlyTheHintShows) {
    openWith({}, 3);
    EXPECT_TRUE(ui.visible("GuideTipView"));
    EXPECT_FALSE(ui.visible(compose) || ui.visible("SkillPieceListView._tfToken"));
    ui.tap("SkillPieceListView.close");
    EXPECT_TRUE(isOpen<ActivityView>());
}

} // namespace
