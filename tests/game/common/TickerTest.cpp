/*
 * Checks the announcement band at the top of the game: which note plays next, how tips repeat and
 * how a top-up note offers its bonus. Announcements come from the server through edit(), while
 * tips are written into the client's server info and made known by an event. Both feed the same
 * band, whose text tests read as simulated time advances.
 */
#include "core/global/ChatManager.h"
#include "game/common/group/broadcast/BroadCastItem.h"
#include "plugin/sdk/SDKEvent.h"
#include "support/GameTest.h"

namespace {

struct Ticker : GameTest {
    void announce(const QString& content, const QString& from = "push_server_announce") {
        edit([&](sandbox::Turn& turn) { turn.announce(content, from); });
    }
    void setTips(const QString& json) {
        App::db->server->serverinfo->gametip = json;
        App::events->dispatch(ServerEvent::SERVERINFO_UPDATE, true);
    }
    /// The notes that play until the band falls silent.
    QString played() {
        QStringList notes;
        // A note is gone within 10.1 s, so each step reads the following one. The limit of ten
        // ends the loop if a note keeps coming back.
        for (; !band._tfNote.text().isEmpty() && notes.size() < 10; ui.advance(10'100))
            notes << band._tfNote.text();
        ui.rest();
        return notes.join(u' ');
    }

    BroadCastItem& band = ui.get<BroadCastItem>("BroadCastItem");
};

TEST_F(Ticker, PlaysByPriorityThenByArrivalWithoutInterrupting) {
    announce("first", "someone");
    announce("cup", "campaign_qualifier");
    announce("mine", player().id);
    announce("");
    announce("server");
    announce("other", "someone");
    // With an interval of 0 the tips play back to back: two from the first entry and one from the
    // second, whose missing count means once.
    setTips(R"({"times": 0, "context": [{"context": "tip", "times": 2}, {"context": "tip"}]})");
    EXPECT_FALSE(ui.canTap("BroadCastItem"));
    // "first" was already playing and is not cut short. After it come tips, server notes, the
    // player's own, the qualifier's and then other senders; the empty note takes no turn.
    EXPECT_EQ(played(), "first tip tip tip server mine cup other");
    EXPECT_THAT(App::chatMessage->getQualList(), testing::ElementsAre("cup"));
    EXPECT_FALSE(band.visible());
}

TEST_F(Ticker, RepeatsATipAtItsIntervalUntilItIsUsedUp) {
    setTips(R"({"times": 0.25, "context": [{"context": "tip", "times": 2}]})");
    // Unreadable settings must leave the tips already set in force.
    setTips("not JSON");
    for (const char* expected : {"tip", "tip", ""}) {
        EXPECT_EQ(played(), expected);
        // The 10.1 s in played() and these 4.2 s make at least 14.3 s per round, enough for the
        // next repeat to be up. The third round finds nothing, as both uses are spent.
        ui.advance(4200);
    }
}

TEST_F(Ticker, AHugeCountWithoutAnIntervalDoesNotHangTheGame) {
    // Adding 1e18 copies to a queue would never end. The entry without text must be passed over
    // too, however large its count.
    setTips(R"({"context": [{"context": "", "times": 1e18}, {"context": "tip", "times": 1e18}]})");
    EXPECT_EQ(band._tfNote.text(), "tip");
}

TEST_F(Ticker, EachTopUpOffersItsOwnBonusUntilItIsClaimed) {
    announce("one", "a:itemchargetemplate_0");
    announce("two", "b:itemchargetemplate_0");
    announce("three", "c:itemchargetemplate_0");
    server.refuseNext("player.chargereward");
    ui.tap("BroadCastItem._btnBonus");
    ui.rest();
    // The refused claim stays open, so a second tap on the band asks again for the same top-up;
    // the calls below list "a" twice.
    ui.tapAt({200, 30});
    ui.rest();
    EXPECT_FALSE(ui.canTap("BroadCastItem"));
    ui.untilShown("two");
    ui.tap("BroadCastItem._btnBonus");
    EXPECT_EQ(calls().join(u' '),
              "player.chargereward(a:itemchargetemplate_0) player.chargereward(a:itemchargetemplate_0) "
              "player.chargereward(b:itemchargetemplate_0)");

    // The wait is longer than a note's stay of about 10 s, since "three" follows when "two" has
    // run out.
    ui.untilShown("three", 11'000);
    App::events->dispatch(SDKEvent::USER_RESELECT_SERVER);
    ui.tap("BroadCastItem._btnBonus");
    // After the logout the bonus button sends nothing, so the count stays at three.
    EXPECT_EQ(calls().size(), 3);
}

TEST_F(ClientTest, TheTickerStartsWithTheLoginAndFollowsTheSurface) {
    launchOn(sandbox::grownServer);
    ui.rest();
    const QString tip = ui.text("BroadCastItem");
    EXPECT_TRUE(!tip.isEmpty() && App::db->server->serverinfo->gametip.contains(tip));
    App::stage->setSize(640, 720);
    EXPECT_EQ(ui.get("BroadCastItem").toStage(), App::dialog->toStage());
    // Halving the width to 640 halves the scale, and the band must keep the same transform as the
    // dialog layer.
    EXPECT_EQ(ui.get("BroadCastItem").scaleX(), 0.5);
}

} // namespace
