/*
 * Uses things from the bag in each of their ways: at once, through a chooser, by reforging, or by
 * a jump to another screen. Each test fills the bag through openWith, which replaces the earlier
 * contents and opens the list, then taps by path and checks the calls sent, the player's data and
 * the tab shown on return. Tests that open a popup close it before they look at the list again.
 */
#include "game/gamefront/item/ItemListView.h"
#include "support/GameTest.h"

namespace {

struct Bag : GameTest {
    void openWith(const std::map<QString, int>& things) {
        edit([&](sandbox::Turn& turn) {
            // Both stores are emptied first, so that what is granted here stands in the first rows
            // and firstButton finds it.
            turn.player().baguse = turn.player().finance = nullptr;
            for (const auto& [id, amount] : things)
                turn.grant(id, amount);
        });
        open<ItemListView>();
    }

    const QString firstButton = "ItemListView._mcItem0.0._btnUse";
};

TEST_F(Bag, ContinueUsesOneMoreUntilTheStackIsGone) {
    openWith({{"itemuse_2", 2}});
    const double copper = player().m1;
    ui.tap(firstButton);
    ui.tap("ItemAlertView._btnOk");
    ui.rest();
    // Of the two held, the first tap uses one and the alert's button the other. The next press
    // finds nothing left, so the number of calls stays at two and the hint appears over the empty
    // bag.
    EXPECT_THAT(calls(), testing::ElementsAre("item.useitem(itemuse_2,)", "item.useitem(itemuse_2,)"));
    EXPECT_EQ(player().m1, copper + 2 * App::db->get<ItemUseVO>("itemuse_2")->value);
    ui.tap("ItemAlertView._btnOk");
    ui.rest();
    EXPECT_EQ(calls().size(), 2);
    EXPECT_FALSE(ui.find("ItemAlertView"));
    EXPECT_TRUE(ui.visible("GuideTipView"));
}

TEST_F(Bag, APlanShowsItsNextTimeInsteadOfAButton) {
    openWith({{"itemfinance_0", 1}});
    EXPECT_EQ(ui.text(firstButton), "领取");
    ui.tap(firstButton);
    ui.tap("ItemAlertView._btnOk");
    EXPECT_EQ(calls().size(), 1);
    EXPECT_FALSE(ui.visible(firstButton));
    EXPECT_THAT(ui.text("ItemListView._mcItem0.0._tfCDTime").toStdString(), testing::StartsWith("2026-06-11 12:30"));
}

TEST_F(Bag, AHeroBoxNeedsAChosenSoul) {
    openWith({{"itemherobox_0", 1}});
    ui.tap(firstButton);
    // Without a choice the button answers with a message and the chooser stays open, which the
    // taps that follow rely on.
    ui.tap("ItemHeroView._btnOk");
    EXPECT_TRUE(ui.shows("未选中武将"));
    ui.tap("ItemHeroView._mcType.1");
    ui.tap("ItemHeroView._mcList.0.selectBox");
    ui.tap("ItemHeroView._btnOk");
    ui.rest();
    // Which soul stands in row 0 depends on the data, so just the start of its id is compared.
    EXPECT_TRUE(lastCall().startsWith("item.useitem(itemherobox_0,itemsoul_"));
    EXPECT_TRUE(ui.visible("ItemAlertView"));
    EXPECT_FALSE(isOpen<ItemHeroView>() || player().getBaguse("itemherobox_0"));
}

TEST_F(Bag, AReforgeCountsDownByTenAndReturnsToItsTab) {
    openWith({{App::db->itempiece[0]->id, 15}});
    ui.tap("ItemListView._mcTab.3");
    ui.tap(firstButton);
    const int owned = entriesOf(player().equip).size();
    // Each reforge takes ten pieces: 15 become 5, and the second press changes neither that count
    // nor the equipment. The alert in between has to be closed before the button can be reached
    // again.
    ui.tap("ItemDebrisCompoundView._btnOk");
    ui.tap("ItemAlertView._btnOk");
    ui.tap("ItemDebrisCompoundView._btnOk");
    EXPECT_EQ(ui.text("ItemDebrisCompoundView._tfDebrisNum"), "5") << "the second is refused";
    EXPECT_EQ(entriesOf(player().equip).size(), owned + 1);
    ui.tap("ItemDebrisCompoundView.close");
    ui.rest();
    EXPECT_EQ(ui.get<TabBar>("ItemListView._mcTab").selectedIndex(), 3);
}

TEST_F(Bag, AJumpComesBackToTheSameTab) {
    openWith({{"proptype_chuanyin", 1}, {"proptype_sweep", 1}});
    ui.tap("ItemListView._mcTab.1");
    const auto& list = ui.get<ItemListUI::Rows>("ItemListView._mcItem0");
    // The order of the two rows is not assumed. If the horn is in row 1, then 1 - horn is row 0,
    // the other item, which has no button.
    const int horn = list.rows()[0].zitem->id == "proptype_chuanyin" ? 0 : 1;
    EXPECT_FALSE(list.cell(1 - horn)->_btnUse.visible());
    ui.tap("ItemListView._mcItem0." + QString::number(horn) + "._btnUse");
    ui.tap("ChatInfoView.close");
    ui.rest();
    EXPECT_EQ(ui.get<TabBar>("ItemListView._mcTab").selectedIndex(), 1);
}

TEST_F(Bag, ThePillChooserHandsItsChoiceBack) {
    QString chosen;
    // The chooser starts from itemtransfer_1 and row 0 is another pill, so the result shows that
    // the tap counted and not the initial value.
    open<ItemTransferSelectView>({"itemtransfer_1", {life, [&](const QString& id) { chosen = id; }}});
    ui.tap("ItemTransferSelectView._mcList.0");
    ui.tap("ItemTransferSelectView._btnOk");
    EXPECT_EQ(chosen, "itemtransfer_0");
}

TEST_F(Bag, EveryJumpComesBackToTheSameTab) {
    const struct {
        QString item;
        int tab;
        QString target;
    } jumps[] = {{"itemtransfer_0", 1, "HeroListView"},
                 {App::db->itemupgrade[0]->id, 1, "HeroListView"},
                 {App::db->equipmaterial[0]->id, 1, "ActivityView"},
                 {"proptype_taobaoenforce", 1, "ActivityView"},
                 {"proptype_training", 1, "HeroListView"},
                 {"itemuse_0", 2, "ActivityView"}};
    for (const auto& [item, tab, target] : jumps) {
        SCOPED_TRACE(item.toStdString());
        // Each pass refills the bag with a single item, so nothing from the pass before can stand
        // in row 0.
        openWith({{item, 1}});
        ui.tap("ItemListView._mcTab." + QString::number(tab));
        ui.tap(firstButton);
        ui.advance(2000);
        ui.tap(target + ".close");
        ui.rest();
        // Being tappable proves more than being present: the list must be on top again, with no
        // screen left over it.
        EXPECT_TRUE(ui.canTap(firstButton));
        EXPECT_EQ(ui.get<TabBar>("ItemListView._mcTab").selectedIndex(), tab);
    }
}

} // namespace
