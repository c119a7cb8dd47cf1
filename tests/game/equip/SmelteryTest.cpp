/*
 * Tests smelting: which pieces are offered, how item pieces fill the strip up to the need, and
 * what a finished stage changes. The fixture replaces the player's equipment before opening the
 * view, then picks item pieces through the selection popup. The smelting count is the thousands
 * part of a piece's amount, with six as the last stage.
 */
#include "game/gamefront/equip/EquipMergeView.h"
#include "support/GameTest.h"
#include "support/Gear.h"

namespace {

struct Smeltery : GameTest {
    void openWith(const Stacks& pieces) {
        ownOnly(*this, pieces);
        open<EquipMergeView>();
    }
    void add(int row) {
        ui.tap("EquipMergeView._btnAdd");
        ui.tap(QString("EquipMergeSelectView._mcList.%1._btnUse").arg(row));
    }
    QString text(const QString& control) const { return ui.text("EquipMergeView." + control); }
    // QList::value returns a default row for an index past the end, so an unfilled slot can be
    // asked for without a crash.
    static int chosen(int index) { return App::dialog->getPanel<EquipMergeView>()._mcPiece.rows().value(index).amount; }
};

TEST_F(Smeltery, OnlyLastingTopGradePiecesWithAStageToGoAreListed) {
    // Each piece fails for one reason: too low a grade, a time limit, being an artifact, or having
    // reached stage 6.
    openWith({{"equip_4:lesser", 1}, {"equip_33:timed", 1}, {"equip_29:artifact", 1}, {"equip_1:done", 6001}});
    EXPECT_EQ(text("_mcList"), "");
    EXPECT_EQ(text("_tfStar1"), "0");
    ui.tap("EquipMergeView._btnAdd");
    EXPECT_TRUE(ui.shows("未选择要熔炼的军备"));
    openWith({{"equip_1:a", 50}, {"equip_8:a", 1001}});
    // The piece smelted once comes before the one never smelted.
    EXPECT_EQ(text("_mcList"), "玄武重铠 已熔炼次数 1 方天画戟 已熔炼次数 0");
}

TEST_F(Smeltery, TheStripNeverHoldsMoreThanTheNeed) {
    openWith({{"equip_1:a", 5001}, {"equip_8:a", 1}});
    add(2); // all five of this kind
    ui.tap("EquipMergeView._mcPiece.0._btnAdd");
    // All five owned are already in the strip, so neither the plus button nor a second choice adds
    // more.
    add(2);
    EXPECT_EQ(chosen(0), 5);
    EXPECT_EQ(chosen(1), 0);
    ui.tap("EquipMergeView._mcPiece.0._btnLess");
    ui.tap("EquipMergeView._mcPiece.1");
    // The stage needs 12 and the strip holds 4 after the minus, so 12 - 4 = 8 are still open.
    EXPECT_EQ(ui.text("EquipMergeSelectView._tfPieceNum"), "8");
    ui.tap("EquipMergeSelectView._mcList.0._btnUse");
    // A fifth piece is owned again, but 4 + 8 already meets the need, so the plus has no effect.
    ui.tap("EquipMergeView._mcPiece.0._btnAdd");
    EXPECT_EQ(chosen(0), 4);
    EXPECT_EQ(chosen(1), 8);
    ui.tap("EquipMergeView._btnAdd");
    EXPECT_TRUE(ui.shows("碎片已经足够熔炼"));
    // Choosing another piece of equipment empties the strip.
    ui.tap("EquipMergeView._mcList.1");
    EXPECT_EQ(chosen(0), 0);
}

TEST_F(Smeltery, APieceStaysListedAtTheLastStageWithNothingMoreToGain) {
    openWith({{"equip_1:a", 5001}});
    EXPECT_EQ(text("_tfNum") + " " + text("_tfNum_1"), "132 140");
    ui.tap("EquipMergeView._btnUpgrade");
    ui.untilShown("所选碎片不足");
    add(0);
    ui.tap("EquipMergeView._btnUpgrade");
    ui.rest();
    // The count rises from 5 to 6 and the level stays at 1.
    EXPECT_EQ(player().getEquip("equip_1:a")->amount, 6001);
    EXPECT_EQ(player().getBaguse("itempiece_1")->amount, 10);
    EXPECT_EQ(text("_tfNum") + " " + text("_tfNum_1"), "140 140");
    // Three texts in a row: 6 stars now, 6 after the next stage and 0 pieces needed.
    EXPECT_EQ(text("_tfStar0") + text("_tfStar1") + text("_tfPieceNum"), "660");
    EXPECT_EQ(chosen(0), 0);
    ui.tap("EquipMergeView._btnAdd");
    EXPECT_TRUE(ui.shows("军备已不能熔炼"));
}

} // namespace
