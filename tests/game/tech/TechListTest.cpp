/*
 * Browses the technology charts and buys stars, comparing what the screen shows with the calls
 * that reach the server. Browsing is local: the chosen charts are sent when the screen is left by
 * its own button. The fixture keeps a reference to the panel, and stars are read by the frame of
 * their clip, where 0 cannot be bought yet, 1 can and 2 is active.
 */
#include "game/common/Stars.h"
#include "game/gamefront/tech/TechListView.h"
#include "routes/index.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;

struct TechListTest : GameTest {
    TechListView& screen = App::dialog->getPanel<TechListView>();

    int light(int index) { return ui.get<Clip>(QString("TechListView.mcStars.star%1._mcStar").arg(index)).index(); }
};

TEST_F(TechListTest, AnAvailableStarIsBoughtAfterAConfirmation) {
    edit([](Turn& turn) {
        turn.player().level = 9;
        // The star of tech_10 is there to show that it adds nothing to tech_1.
        turn.player().techstars = {"tech_1.6", "tech_10.0"};
    });
    ui.tap("GameFrontView._mcArmy._btnTech");
    ui.rest();
    EXPECT_EQ(std::tuple(light(1), light(2), light(6)), std::tuple(1, 0, 2));
    EXPECT_TRUE(screen._tfDesc.text().endsWith(" 1%"));
    EXPECT_FALSE(ui.visible("TechListView._mcAttruse.1._mcIcon"));

    ui.tap("TechListView.mcStars.star1");
    ui.untilShown("需要花费 5000 铜钱");
    ui.tap("ConfirmView.ok");
    ui.rest();
    EXPECT_EQ(lastCall(), "tech.active(tech_1.1)");
    EXPECT_EQ(light(1), 2);
    EXPECT_TRUE(screen._tfDesc.text().endsWith(" 2%"));
    EXPECT_EQ(ui.text("TechListView._mcAttruse.1"), "防御总加成 15");
}

TEST_F(TechListTest, AGuidedTaskBuysWithoutAsking) {
    open<TechListView>();
    // While this task runs, the tap alone must buy: no confirmation is answered here.
    player().task = "task_45";
    ui.tap("TechListView.mcStars.star6");
    ui.rest();
    EXPECT_EQ(lastCall(), "tech.active(tech_1.6)");
    EXPECT_EQ(light(6), 2);
}

TEST_F(TechListTest, AStarBelongsOnlyToTheTechnologyOfItsWholeId) {
    const auto star = Ref<StarVO>::make();
    // The id begins with the text tech_1 but belongs to tech_10. It is added to the database so
    // that an unknown id is not the reason for leaving it out. Of the three stars, just tech_1.0
    // counts.
    star->id = "tech_10.0";
    App::db->add(star);
    player().techstars = {"tech_10.0", "tech_1.0", "tech_1.99"};
    EXPECT_EQ(Stars::countActive(player(), *player().tech0Dict()), 1);
}

TEST_F(TechListTest, OnlyTheReturnButtonSendsWhatWasBrowsedTo) {
    // The checks at the start also prove that the earlier round was dropped, as the second one
    // begins at the first chart again.
    const auto browse = [&] {
        open<TechListView>();
        EXPECT_EQ(screen._tfName.text(), "青龙");
        EXPECT_FALSE(ui.canTap("TechListView._btnPrev"));
        ui.tap("TechListView._btnNext");
        ui.tap("TechListView._mcTab.1");
        ui.tap("TechListView._btnNext");
    };
    const int before = calls().size();
    browse();
    open<GameFrontView>();
    EXPECT_EQ(calls().size(), before);

    browse();
    ui.tap("TechListView.close");
    ui.rest();
    // One call goes out for each tab, with the chart it was left on and none of those passed on
    // the way.
    EXPECT_THAT(calls().mid(before), testing::ElementsAre("tech.changetype(tech_2)", "tech.changetype(tech_6)"));
    EXPECT_EQ(ui.get<Image>("GameFrontView._mcArmy._mcTech1").skin(), App::db->get<TechVO>("tech_6")->getIcon1());
}

TEST_F(TechListTest, QuickBrowsingLeavesOnlyTheLastChart) {
    player().tech1 = QString();
    open<TechListView>();
    ui.tap("TechListView._mcTab.1");
    EXPECT_EQ(screen._tfName.text(), "锋矢阵");
    // The second step comes before the first has settled. Stars and lines of the skipped chart
    // must not remain beside those of the last one.
    ui.tap("TechListView._btnNext");
    ui.tap("TechListView._btnNext");
    ui.rest();
    EXPECT_EQ(screen._mcLines.count(), 5);
    EXPECT_EQ(ui.find("TechListView.mcStars.star6"), nullptr);

    ui.tap("TechListView._mcTab.0");
    ui.tap("TechListView._mcTab.1");
    ui.tap("TechListView._mcTab.0");
    ui.rest();
    EXPECT_EQ(ui.get("TechListView.mcStars.star6").pos(), QPointF(850, 180));
    // Transitions cut short by the quick changes of tab must still end at the full position and
    // opacity.
    EXPECT_EQ(ui.get("TechListView.mcStars.star6").alpha(), 1);
}

} // namespace
