/*
 * Checks the daily worship: the member's claim, the chests and the idol's own pay. The rules'
 * answer on whether a claim is allowed is compared with what the view offers. Claims go through
 * the info view and the reward alert, and replacing the worshipped player in the sandbox changes
 * who may claim.
 */
#include "core/utils/TimeUtils.h"
#include "game/gamefront/adventure/WorshipRules.h"
#include "game/gamefront/adventure/WorshipView.h"
#include "server/world/Holdings.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;

struct Worshipping : GameTest {
    Worshipping() { open<WorshipView>(); }

    // Walks a claim to its end. The info view must have closed by itself, or the next claim would
    // start on top of it.
    void claim(const QString& control) {
        ui.tap("WorshipView." + control);
        ui.tap("WorshipInfoView._btnOk");
        ui.tap("ItemAlertView._btnOk");
        ui.rest();
        EXPECT_FALSE(isOpen<WorshipInfoView>());
    }
    // Frame 0 is a chest not yet reached, 1 one that can be claimed and 2 one already opened.
    int chestFrame(int chest) const {
        return ui.get<Clip>(QString("WorshipView._mcActivityList.%1._mcBox").arg(chest)).index();
    }
};

TEST_F(Worshipping, OnceADayClimbsTheLadder) {
    const double copper = player().m1;
    EXPECT_TRUE(ui.visible("WorshipView._mcMemberTip"));
    claim("_btnMember");
    EXPECT_EQ(player().m1, copper + 5000);
    EXPECT_EQ(ui.text("WorshipView._tfMemberTimes"), "1/7");
    EXPECT_EQ(ui.text("WorshipView._tfScore"), "190");
    EXPECT_FALSE(ui.visible("WorshipView._mcMemberTip"));

    // The first pass runs on the day of the claim, so the button is dead. The clock moves a day at
    // the end of the pass, and the second finds day 2 open.
    for (const auto& [day, allowed] : {std::pair("1", false), {"2", true}}) {
        open<WorshipInfoView>({"worship_member"});
        EXPECT_EQ(ui.get<Image>("WorshipInfoView._mcDay").skin(), QString("png.dialog.txt.day.day_") + day);
        EXPECT_EQ(ui.canTap("WorshipInfoView._btnOk"), allowed);
        clock.advance(TimeUtils::DAY);
    }
}

TEST_F(Worshipping, AClaimedChestOpensAtOnce) {
    EXPECT_EQ(chestFrame(1), 1);
    EXPECT_EQ(chestFrame(2), 0);
    EXPECT_FALSE(Worship::claimOf("worship_activity.2").allowed);
    claim("_mcActivityList.1");
    EXPECT_EQ(chestFrame(1), 2);
    EXPECT_FALSE(Worship::claimOf("worship_activity.1").allowed);
}

TEST_F(Worshipping, OnlyTheIdolDrawsHisPayAndNobodyWorshipsAnEmptyThrone) {
    EXPECT_FALSE(ui.visible("WorshipView._mcBossTip") || Worship::claimOf("worship_boss").allowed);
    // Without an idol the name and the member's red mark vanish, and the rules refuse the claim as
    // well.
    edit([](Turn& turn) { turn.server().worshipboss = nullptr; });
    EXPECT_FALSE(ui.visible("WorshipView._tfName") || ui.visible("WorshipView._mcMemberTip"));
    EXPECT_FALSE(Worship::claimOf("worship_member").allowed);

    // Puts the player on the throne, which turns the refused boss claim from the start of this
    // test into an allowed one.
    edit([](Turn& turn) { turn.server().worshipboss = sandbox::publicRecordOf(turn.player()); });
    EXPECT_TRUE(ui.visible("WorshipView._mcBossTip"));
    claim("_btnBoss");
    EXPECT_EQ(ui.text("WorshipView._tfBossTimes"), "1/7");
}

} // namespace
