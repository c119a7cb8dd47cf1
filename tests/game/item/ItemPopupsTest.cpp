/*
 * Opens the small item dialogs with hand-made arguments and checks their texts, their refusals to
 * open and what they hand back. Results come through callbacks bound to the fixture's life, either
 * the shared counter or local variables captured by a test. Several tests first try arguments that
 * must have no effect, then the ones that work.
 */
#include "game/gamefront/item/ItemAlertView.h"
#include "support/GameTest.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

struct ItemPopups : GameTest {
    int confirmed = 0;
    // Counts how often a dialog confirmed, so a test can tell no call from one call or a repeated
    // one.
    const Callback<> onOk{life, [this] { ++confirmed; }};
};

TEST_F(ItemPopups, TheAlertNamesEachEntryAndOpensItsCardAbove) {
    // With nothing to list, the alert does not open at all.
    open<ItemAlertView>({.callback = onOk});
    EXPECT_FALSE(isOpen<ItemAlertView>());

    player().initsoul = "itemsoul_7";
    // The name is looked up without what follows the colon, attruse_initsoul stands for the soul
    // stored in the player, and an unknown id gets a general name in place of an error.
    ItemAlertArgs args{{{"itemuse_1:detail", 2}, {"attruse_initsoul", 5}, {"lost", 1}, {"attruse_m1", 9}}};
    open<ItemAlertView>(args);
    EXPECT_EQ(ui.text("ItemAlertView._mcItems"),
              "杜康酒\n×2 " + App::db->getDataById("itemsoul_7")->name + "\n×5 神秘道具\n×1 铜钱\n×9");
    EXPECT_FALSE(ui.visible("ItemAlertView._mcRight") || ui.visible("ItemAlertView._mcCancel"));
    EXPECT_EQ(timesHeard("skillbox"), 1);

    // Four entries fit without an arrow; the fifth brings up the one on the right.
    args.obtaintipList.push_back({"attruse_m2", 1});
    open<ItemAlertView>(args);
    EXPECT_TRUE(ui.visible("ItemAlertView._mcRight"));
    ui.tap("ItemAlertView._mcItems.0._mcInfo");
    EXPECT_THAT(ui.text("ItemInfoView").toStdString(), testing::HasSubstr("何以解忧"));
    EXPECT_TRUE(isOpen<ItemAlertView>());
}

TEST_F(ItemPopups, OnlyOkRunsTheCallbackWhichMayShowTheAlertAgain) {
    ItemAlertArgs args{{{"attruse_m1", 1}}, {}, "png.dialog.txt.继续", onOk};
    open<ItemAlertView>(args);
    ui.tap("ItemAlertView.cancel");
    ui.rest();
    EXPECT_EQ(confirmed, 0);

    // The first alert's callback shows a second one from within its own closing. The second must
    // survive that closing, and its own button then raises the count to 1.
    open<ItemAlertView>({.obtaintipList = args.obtaintipList,
                         .callback = {life, [&] { App::dialog->showPanel<ItemAlertView>(args); }}});
    ui.tap("ItemAlertView._btnOk");
    ui.rest();
    ui.tap("ItemAlertView._btnOk");
    ui.rest();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(isOpen<ItemAlertView>());
}

TEST_F(ItemPopups, ALevelThatStartsATaskLeadsHomeInPlaceOfTheCallback) {
    // The counter is not reset between the passes: it stays 0 after level 4, where a task takes
    // over, and reaches 1 after level 9999.
    for (const auto& [level, expected] : {std::pair{4, 0}, {9999, 1}}) {
        player().level = level;
        open<ItemAlertView>(
            {.obtaintipList = {{"attruse_m1", 1}}, .skin = "png.dialog.txt.升级奖励", .callback = onOk});
        ui.tap("ItemAlertView._btnOk");
        ui.rest();
        EXPECT_EQ(confirmed, expected);
    }
}

TEST_F(ItemPopups, AGiftPackCentresItsContentsAndNothingElseOpensIt) {
    open<ItemIncludeView>({"itemuse_1"});
    EXPECT_FALSE(isOpen<ItemIncludeView>());
    open<ItemIncludeView>({"itemdispatch_1"});
    EXPECT_EQ(ui.text("ItemIncludeView._mcList.1"), "10 扫荡令");
    const Node& well = ui.get("ItemIncludeView._mcBg");
    EXPECT_EQ(ui.get("ItemIncludeView._mcList.1").boundsIn(well).center().x(), well.width() / 2);
}

TEST_F(ItemPopups, GiftCodesAreSortedAndCopiedWhole) {
    player().cdkeys = Ref<ObjectVO>::make();
    // A key is an item id and a code, split at the first colon, so itemcdkey_0:B:2 keeps the code
    // B:2. The rows come in descending order of the whole key.
    for (const char* key : {"itemcdkey_0:a1", "lost:Z", "itemcdkey_0:B:2"})
        player().cdkeys->set(key, 1);
    open<ItemCDKeyView>();
    EXPECT_EQ(ui.text("ItemCDKeyView._mcList"), "神秘奖励 Z 复制 同袍礼包码 B:2 复制 同袍礼包码 a1 复制");
    ui.tap("ItemCDKeyView._mcList.1._btnUse");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "B:2");
}

TEST_F(ItemPopups, TheSortDialogHandsBackTheOrderAndTheGradesLeftOut) {
    std::optional<SortOrder> order;
    Texts leftOut;
    open<SortItemView>({"武将", SortOrder::Descending, {"甲", "丙"}, {life, [&](SortOrder chosen, const Texts& grades) {
                                                                          order = chosen;
                                                                          leftOut = grades;
                                                                      }}});
    EXPECT_FALSE(ui.canTap("SortItemView._mcType1"));
    // Grades 0 and 2 are the ones passed in and start out chosen, so these taps clear both and the
    // dialog refuses to confirm.
    for (const char* control : {"_mcType0", "_mcType2", "_btnOk"})
        ui.tap(QString("SortItemView.") + control);
    EXPECT_TRUE(ui.shows("品质没有选择,请选择后再确认"));
    EXPECT_FALSE(order);

    for (const char* control : {"_mcType2", "_mcSortDown", "_btnOk"})
        ui.tap(QString("SortItemView.") + control);
    EXPECT_EQ(order, SortOrder::Ascending);
    // Grades that were not on offer count as left out too: with the third one chosen again, the
    // other three are returned.
    EXPECT_THAT(leftOut, testing::ElementsAre("甲", "乙", "丁"));
}

} // namespace
