/*
 * Tests the equipment bag and the screens reached from it: selling, decomposing, replacing and
 * enhancing. Each test gives the player a known set of pieces, puts some on a hero where needed,
 * and then works through the bag's buttons and confirmations. A piece's amount is a code,
 * thousands for the smelting count and the rest for the level, so 1001 is smelted once at level 1.
 * Rows are addressed by position, which makes the order of sales matter.
 */
#include "game/gamefront/equip/EquipBagListView.h"
#include "game/gamefront/equip/EquipListAddView.h"
#include "game/gamefront/equip/EquipUpgradeView.h"
#include "routes/item.h"
#include "support/GameTest.h"
#include "support/Gear.h"

using testing::ElementsAre;

namespace {

struct EquipScreens : GameTest {
    static QStringList inBag() { return keysIn(App::dialog->getPanel<EquipBagListView>()._mcList); }
    // Closing the remaining popups clears whatever the sale brought up, so that the next tap
    // reaches the bag.
    void agree() {
        ui.tap("ConfirmView.ok");
        ui.rest();
        App::dialog->closeAllPopup();
    }
    // Fixes the number of levels that the next enhancement gains, so the test does not depend on
    // the server's own result.
    void gainNext(int levels) { server.answerNext("equip.qualify", Value::object({{"result", levels}})); }
};

TEST_F(EquipScreens, ARowIsSoldOrDecomposedUnlessWornOrSmelted) {
    ownOnly(*this, {{"equip_33:smelted", 1001}, {"equip_33:a", 1}, {"equip_4:worn", 1}, {"equip_7:a", 1}});
    wear(*this, 0, "equip1", "equip_4:worn");
    open<EquipBagListView>();
    // Row 2 is the worn piece; it has no button to sell or decompose it.
    EXPECT_FALSE(ui.visible("EquipBagListView._mcList.2._btnUse1"));
    ui.tap("EquipBagListView._mcList.0._btnUse1");
    EXPECT_TRUE(ui.shows("已熔炼的珍稀装备不可出售"));
    // The lower row goes first. Removing row 3 leaves row 1 in its place, while the other order
    // would shift the rows.
    ui.tap("EquipBagListView._mcList.3._btnUse1");
    EXPECT_TRUE(ui.shows("确定分解此军备吗？"));
    agree();
    ui.tap("EquipBagListView._mcList.1._btnUse1");
    EXPECT_TRUE(ui.shows("确定出售此军备吗？"));
    agree();
    EXPECT_THAT(inBag(), ElementsAre("equip_33:smelted", "equip_4:worn"));
}

TEST_F(EquipScreens, TheBulkSaleSellsOnlySparePiecesOfTheListedType) {
    ownOnly(*this, {{"equip_8:top", 1},
                    {"equip_10:worn", 1},
                    {"equip_12:a", 1},
                    {"equip_14:a", 1},
                    {"equip_14:smelted", 1001},
                    {"equip_7:a", 1}});
    wear(*this, 0, "equip2", "equip_10:worn");
    // With the first two types swapped, the sale has to go by the type that the bag is listing and
    // not by a fixed position in the table.
    std::swap(App::db->equiptype[0], App::db->equiptype[1]);
    open<EquipBagListView>();
    ui.tap("EquipBagListView._btnSellEquip");
    ui.tap("SellItemView._mcType2");
    EXPECT_FALSE(ui.canTap("SellItemView._mcType0") || ui.canTap("SellItemView._mcType1"));
    ui.tap("SellItemView._btnOk");
    ui.tap("ConfirmView.cancel");

    // The grade chosen before the cancelled sale must not be remembered: a new dialog starts with
    // none.
    ui.tap("EquipBagListView._btnSellEquip");
    ui.tap("SellItemView._btnOk");
    EXPECT_TRUE(ui.shows("品质没有选择"));
    ui.tap("SellItemView._mcType3");
    ui.tap("SellItemView._btnOk");
    EXPECT_TRUE(ui.shows("您确认将出售所有丁类防具吗？"));
    agree();
    // Of the two equip_14 pieces the plain one is sold and the smelted one stays. The worn piece
    // and the other grades stay too, and equip_7 survives because it is of a type not listed.
    EXPECT_THAT(inBag(), ElementsAre("equip_8:top", "equip_10:worn", "equip_12:a", "equip_14:smelted"));
    EXPECT_TRUE(player().getEquip("equip_7:a"));
}

TEST_F(EquipScreens, AHiddenBagLeavesTheHintToTheVisibleScreen) {
    ownOnly(*this, {});
    open<EquipBagListView>();
    EXPECT_FALSE(ui.visible("EquipBagListView._btnSellEquip") || ui.visible("EquipBagListView._btnSort"));
    App::dialog->closeAll();
    open<EquipListAddView>({.selectedIndex = 1});
    // The change of stock reaches the closed bag as well. There is one shared hint, so if the bag
    // updated it while hidden, it would vanish from the chooser.
    ownOnly(*this, {{"equip_7:a", 1}});
    EXPECT_TRUE(ui.visible("EquipListAddView.GuideTipView"));
}

TEST_F(EquipScreens, TheCardLeadsToAChooserOfTheOtherPiecesOfItsType) {
    ownOnly(*this, {{"equip_8:worn", 1}, {"equip_14:a", 1}, {"equip_10:a", 1}, {"equip_7:a", 1}});
    wear(*this, 0, "equip2", "equip_8:worn");
    int redraws = 0;
    open<EquipShipInfoView>({1, stagedHero(*this).id, "equip_8:worn", {life, [&] { ++redraws; }}});
    ui.tap("EquipShipInfoView._btnReplace");
    // The worn equip_8 and equip_7, which is of another type, are left out.
    EXPECT_THAT(keysIn(App::dialog->getPanel<EquipListAddView>()._mcItem), ElementsAre("equip_10:a", "equip_14:a"));
    ui.tap("EquipListAddView._mcItem.1._btnUse");
    ui.rest();
    EXPECT_EQ(stagedHero(*this).equip2, "equip_14:a");
    // Exactly one redraw is asked for after the swap.
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(isOpen<EquipListAddView>() || isOpen<EquipShipInfoView>());
}

TEST_F(EquipScreens, ThePriceFollowsTheLevelInStepsOfFive) {
    auto& rows = ExpConfigEnum::EQUIP()->exps;
    // The right side copies both references before the table is overwritten, so it is cut to its
    // first two rows.
    rows = {rows[0], rows[1]};
    rows[0]->exp = 37.9;
    rows[1]->exp = 101;
    // Levels 0 to 4 use the first row and 5 the second: 4 / 5 = 0, 5 / 5 = 1. Code 2004 is level 4
    // with two smeltings and costs the same as 4. Level 400 would be row 80, so the last row is
    // used.
    for (const auto& [code, price] : {std::pair(4, 67), {5, 182}, {2004, 67}, {400, 182}})
        EXPECT_EQ(enhancementPrice(*App::db->get<EquipVO>("equip_4"), code), price) << code;
}

TEST_F(EquipScreens, SeveralLevelsAtOnceAreACritical) {
    // Code 2005 is level 5 with two smeltings; the result line accordingly starts at Lv.5.
    ownOnly(*this, {{"equip_8:a", 2005}});
    open<EquipBagListView>();
    ui.tap("EquipBagListView._mcTab.1");
    ui.tap("EquipBagListView._mcList.0._btnUse0");
    ui.tap("EquipUpgradeView._btnQuick");
    // The effect shows for a short while, so it is checked at 700 ms and not after ui.rest(),
    // which would let it pass.
    ui.advance(700);
    EXPECT_EQ(lastCall(), "equip.qualify(equip_8:a,quick)");
    EXPECT_EQ(ui.text("EquipUpgradeView._mcResult"), "等级 Lv.5 Lv.15 115 211 强化成功");
    EXPECT_EQ(ui.get<Image>("EquipUpgradeView._mcEffect").skin(), "png.dialog.txt.暴击9");
    EXPECT_TRUE(ui.visible("EquipUpgradeView._mcEffect"));
    EXPECT_TRUE(ui.text("EquipBagListView._mcList").contains("Lv.15"));
    ui.rest();

    gainNext(1);
    ui.tap("EquipUpgradeView._btnUpgrade");
    ui.advance(700);
    // One level is an ordinary success and must not show the critical picture left from before.
    EXPECT_FALSE(ui.visible("EquipUpgradeView._mcEffect"));
    EXPECT_EQ(timesHeard("itembox"), 1);
    EXPECT_EQ(timesHeard("upgrade"), 1);
}

TEST_F(EquipScreens, AGuidedEnhancementReturnsToTheMainScreen) {
    open<EquipBagListView>();
    ui.tap("EquipBagListView._mcList.0._btnUse0");
    ui.rest();
    // With this task active, success closes both equipment screens and leaves out the usual sound.
    player().task = "task_45";
    gainNext(1);
    ui.tap("EquipUpgradeView._btnUpgrade");
    ui.rest();
    EXPECT_FALSE(isOpen<EquipUpgradeView>() || isOpen<EquipBagListView>());
    EXPECT_EQ(timesHeard("upgrade"), 0);
}

} // namespace
