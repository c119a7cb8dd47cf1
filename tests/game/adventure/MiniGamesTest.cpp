/*
 * Plays the star maps and the archery round inside the adventure game view, watching the start and
 * stop requests as well as the buttons and texts. A round begins with its action button, is played
 * by touching the game area, and ends with a stop request whose argument is 1 for a win and 0 for
 * a loss. The fixture turns points of the game area into taps on the stage.
 */
#include "game/gamefront/adventure/LineStarView.h"
#include "routes/adventure.h"
#include "support/GameTest.h"

namespace {

struct MiniGameTest : GameTest {
    void tapInArea(QPointF point) { ui.tapAt(ui.get("AdventureGameView._mcArea").toStage().map(point)); }
    // Waits for the prompt before placing stars in the given order, then allows one second for
    // each star and two more, so four stars get six seconds.
    void recall(const std::vector<QPointF>& stars) {
        ui.untilShown("点击屏幕放置星重现星图");
        for (const QPointF star : stars)
            tapInArea(star);
        ui.advance(1000 * (stars.size() + 2));
    }
};

// The limits belong to the worse verdict: 19.9 is precise but exactly 20 is near, and exactly 50
// is a miss. The negative offset shows that the side does not matter.
TEST(StarMap, JudgesByTheWholeDistance) {
    const std::pair<double, LineStarView::Verdict> cases[] = {
        {19.9, LineStarView::Precise}, {20, LineStarView::Near}, {-49.9, LineStarView::Near}, {50, LineStarView::Miss}};
    for (const auto& [offset, verdict] : cases)
        EXPECT_EQ(LineStarView::judge({100 + offset, 100}, {100, 100}), verdict) << offset;
}

TEST_F(MiniGameTest, AStarMapIsWonInOrderAndTheNextLostOutOfOrder) {
    open<AdventureGameView>({AdventureMissionEnum::STARGAZING()});
    ui.tap("LineStarView._btnAction");
    recall({{250, 340}, {440, 170}, {570, 340}});
    EXPECT_EQ(lastCall(), "adventure.stop(1)");
    ui.tap("ItemAlertView._btnOk");
    ui.tap("LineStarView._btnNext");
    EXPECT_EQ(ui.text("AdventureGameView._tfLevel"), "1");
    recall({{560, 160}, {220, 180}, {610, 370}, {270, 390}});
    EXPECT_EQ(lastCall(), "adventure.stop(0)");
    EXPECT_EQ(ui.text("AdventureGameView._tfCoin"), "2");
    EXPECT_TRUE(ui.visible("LineStarView._btnAction"));
}

TEST_F(MiniGameTest, TheLastStarMapLeadsBackToTheStart) {
    const auto series = AdventureMissionEnum::STARGAZING();
    edit([&](sandbox::Turn& turn) {
        // With one mission fewer than the series holds counted as done, the last map is the one to
        // play.
        sandbox::put(turn.player().adventuremission, series->id, series->missions.size() - 1);
    });
    std::vector<QPointF> stars;
    for (const Value& star : series->missions.back()->extra["stars"].items())
        stars.emplace_back(star["x"].toNumber(), star["y"].toNumber());
    open<AdventureGameView>({series});
    ui.tap("LineStarView._btnAction");
    recall(stars);
    ui.tap("ItemAlertView._btnOk");
    ui.tap("LineStarView._btnNext");
    ui.rest();
    EXPECT_EQ(lastCall(), "adventure.stop(1)");
    EXPECT_FALSE(ui.visible("AdventureGameView._mcLevel"));
    EXPECT_FALSE(ui.visible("LineStarView._btnNext"));
    ui.tap("LineStarView._btnAction");
    ui.untilShown("今日的关卡已全部通过");
}

TEST_F(MiniGameTest, ArcheryStartsOnceAndRecoversFromARefusal) {
    open<AdventureGameView>({AdventureRandomEnum::ARCHERY()});
    // Holding the answer back keeps the first start pending while the second tap arrives, and that
    // tap must not send another request.
    server.hold("adventure.start");
    ui.tap("ShootGameView._btnAction");
    ui.tap("ShootGameView._btnAction");
    server.release();
    ui.rest();
    EXPECT_EQ(calls().count("adventure.start(adventurerandom_archery)"), 1);

    // The first shot's result is refused, so the round has to be started and shot again. Both
    // attempts report a hit, hence two identical stop calls, and the reward appears after the
    // second.
    server.refuseNext("adventure.stop");
    ui.drag("ShootGameView._mcBack", {-100, 40});
    ui.untilShown("现在无法进行此操作");
    ui.tap("ShootGameView._btnAction");
    ui.rest();
    tapInArea({200, 300});
    ui.advance(2000);
    EXPECT_EQ(calls().count("adventure.stop(1)"), 2);
    EXPECT_TRUE(ui.visible("ItemAlertView"));
}

TEST_F(MiniGameTest, ClosingAbandonsTheRound) {
    open<AdventureGameView>({AdventureRandomEnum::ARCHERY()});
    ui.tap("ShootGameView._btnAction");
    ui.rest();
    tapInArea({200, 300});
    // Long enough for the shot to be under way but not yet reported. The further two seconds after
    // closing would show a stop request if the round went on in the background.
    ui.advance(800);
    ui.tap("AdventureGameView.close");
    ui.advance(2000);
    EXPECT_EQ(lastCall(), "adventure.start(adventurerandom_archery)");
    open<AdventureGameView>({AdventureRandomEnum::ARCHERY()});
    EXPECT_TRUE(ui.canTap("ShootGameView._btnAction"));
}

} // namespace
