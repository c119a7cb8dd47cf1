/*
 * Drives the VIP panel through charge amounts, a pack purchase and steps between levels, and
 * checks the labels, arrows, dots and player data that result. The fixture holds one reference to
 * the panel, so the tests read the same view again after each edit. Some tests also change records
 * in App::db, and they do so before the step that has to show the change.
 */
#include "game/gamefront/info/VipListView.h"
#include "routes/info.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;

struct VipListTest : GameTest {
    VipListView& view = App::dialog->getPanel<VipListView>();

    void openAs(int vip, double charged) {
        edit([=](Turn& turn) { turn.player().vip = vip, turn.player().m3 = charged; });
        open<VipListView>();
    }
};

TEST_F(VipListTest, ProgressIsShownInMoneyOrInLevels) {
    // The goal of 1000 reads as 100 and 995 as 99, so the fraction is cut off; rounding 99.5 up
    // would show a full bar too early.
    openAs(2, 995);
    EXPECT_EQ(view._tfExp.text(), "99/100");
    EXPECT_EQ(ui.text("VipListView._mcHint2"), "0 3");

    App::db->agent->agentinfo->tokenrate = 0;
    edit([](Turn& turn) { turn.player().m3 = 400; });
    EXPECT_EQ(view._tfExp.text(), "400/1000");

    const auto first = App::db->get<VipVO>("vip_1");
    // With no sum to pay, progress is written in levels, here 60 of the 70 that are asked for.
    first->m2 = 0, first->level = 70;
    openAs(0, 20);
    EXPECT_EQ(view._tfExp.text(), "Lv.60/Lv.70");
    EXPECT_EQ(ui.text("VipListView._mcHint1"), "70 1 280 2");
    EXPECT_FALSE(view._btnLeft.visible());

    openAs(12, 90'000);
    EXPECT_TRUE(view._mcHint3.visible());
    EXPECT_FALSE(view._mcHint1.visible() || view._mcHint2.visible() || view._btnRight.visible());
}

TEST_F(VipListTest, APackIsBoughtOnceAndDotsLeadToTheRest) {
    openAs(3, 1000);
    const double gold = player().m2;
    ui.tap("VipListView._btnBuy");
    ui.rest();
    App::dialog->closeAllPopup();
    EXPECT_EQ(lastCall(), "item.shop(shop_103,1)");
    EXPECT_EQ(player().m2, gold - 240);
    EXPECT_TRUE(player().getBaguse("itemdispatch_203"));
    EXPECT_TRUE(view._btnBuy.disabled());

    // Only the pack of level 2 is left.
    for (const auto& dots : {std::pair(true, false), {false, false}}) {
        // From level 3 the dot is on the left; on level 2 there is none, and on level 1 it is on
        // the right.
        EXPECT_EQ(std::pair(view._mcLeftBg.visible(), view._mcRightBg.visible()), dots);
        ui.tap("VipListView._btnLeft");
    }
    EXPECT_TRUE(view._mcRightBg.visible());

    // The action is called directly, past the disabled button, so its own refusals are tested.
    App::action->item.shop("shop_103", 1);
    ui.untilShown("已经买过");
    App::action->item.shop("shop_104", 1);
    ui.untilShown("VIP 等级不足");
}

TEST_F(VipListTest, TheGoodsStripStepsAndALevelMayHaveNoPack) {
    App::db->get<VipVO>("vip_8")->shop = nullptr;
    open<VipListView>();
    EXPECT_FALSE(view._btnItemLeft.visible());
    ui.tap("VipListView._btnItemRight");
    EXPECT_EQ(view._mcVipItem.rows().front()->item->id, "proptype_training");
    EXPECT_EQ(view._mcVipItem.count(), 3);
    EXPECT_FALSE(view._btnItemRight.visible());

    ui.tap("VipListView._btnRight");
    EXPECT_EQ(view._mcVipItem.rows().front()->item->id, "attruse_m1");
    EXPECT_EQ(view._tfBuy.skin(), "png.dialog.txt.充值1");
    ui.tap("VipListView._btnRight");
    EXPECT_EQ(view._mcVipItem.count(), 0);
    EXPECT_FALSE(ui.visible("VipListView._btnBuy"));
}

} // namespace
