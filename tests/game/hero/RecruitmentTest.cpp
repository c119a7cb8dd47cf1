/*
 * Plays through single and tenfold recruitment against the sandbox server. Single draws are judged
 * by the gold spent, the free mark and the countdown on the row, while the tenfold popup is given
 * results by hand before it draws real ones.
 */
#include "game/gamefront/shop/BuyHero10View.h"
#include "routes/hero.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;
using RecruitmentTest = GameTest;

TEST_F(RecruitmentTest, AFreeDrawStartsTheCountdownAndTheNextIsPaid) {
    open<BuyHeroView>();
    const double gold = player().m2;
    // The expected gold is counted from the start: unchanged after the free draw, 100 less after
    // the second. The prefix 00:59:5 leaves the last digit open, as a few seconds may pass before
    // the text is read.
    for (const double cost : {0, 100}) {
        EXPECT_EQ(ui.visible("BuyHeroView._mcList.0._mcBg"), cost == 0);
        ui.tap("BuyHeroView._mcList.0._btnBuy");
        ui.tap("HeroInfoView.close");
        EXPECT_EQ(lastCall(), "hero.enroll(heroenroll_wanli)");
        EXPECT_EQ(player().m2, gold - cost);
        EXPECT_TRUE(ui.text("BuyHeroView._mcList.0._tfNote").startsWith("00:59:5"));
    }
}

TEST_F(RecruitmentTest, ACountdownThatEndsFreesTheDrawAndHidesTheHint) {
    edit([](Turn& turn) {
        turn.player().adviser = turn.now() + 4;
        turn.player().vip = 1;
        sandbox::put(turn.player().enrolltimes, "heroenroll_adviser", 1);
    });
    open<BuyHeroView>();
    EXPECT_FALSE(ui.shows("VIP已加速"));
    EXPECT_TRUE(ui.visible("BuyHeroView._mc1"));
    ui.untilShown("00:00:01");
    // One second is left, so this wait runs past the end with the screen open; nothing reopens it
    // or taps.
    ui.advance(2500);
    EXPECT_EQ(ui.text("BuyHeroView._mcList.1._tfNote"), "");
    EXPECT_TRUE(ui.visible("BuyHeroView._mcList.1._mcBg"));
    EXPECT_FALSE(ui.visible("BuyHeroView._mc1"));
}

TEST_F(RecruitmentTest, TenResultsFeatureTheFirstAndCanBeDrawnAgain) {
    const auto result = [](const char* hero, const char* cat) { return Value::object({{"hero", hero}, {"cat", cat}}); };
    open<BuyHero10View>({{result("hero_1", "soul"), result("hero_2", "soul"), result("hero_3", "hero")}});
    auto& popup = App::dialog->getPanel<BuyHero10View>();
    EXPECT_TRUE(popup._mcSoul.visible());
    // Three results make two cells, because the first is shown large on the popup itself. Cell 0
    // is thus hero_2, a soul, and cell 1 is hero_3, a full hero.
    ASSERT_EQ(popup._mcItems.count(), 2);
    EXPECT_TRUE(popup._mcItems.cell(0)->_mcInfo._mcSoul.visible());
    EXPECT_FALSE(popup._mcItems.cell(1)->_mcInfo._mcSoul.visible());

    ui.tap("BuyHero10View._btnBuy");
    ui.rest();
    EXPECT_EQ(lastCall(), "hero.enroll10()");
    // Ten results leave nine cells. The popup is the same object, so the soul mark of the earlier
    // first result has to be cleared.
    EXPECT_EQ(popup._mcItems.count(), 9);
    EXPECT_FALSE(popup._mcSoul.visible());
}

} // namespace
