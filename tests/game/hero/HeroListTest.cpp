/*
 * Drives the hero list and the hero card through simulated taps and checks what they show. A case
 * may first change the player with `edit` or the shared templates in App::db; it then opens a
 * screen with arguments, taps controls by path and reads texts, visibility and the last server
 * call. Changes to the data come before the opening they are meant to affect, and `ui.rest()` or
 * `ui.advance()` stands between a tap and checks that need its outcome to have settled.
 */
#include "game/gamefront/hero/HeroListView.h"
#include "game/gamefront/hero/SoulSources.h"
#include "routes/index.h"
#include "server/world/Holdings.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;
using testing::ElementsAre;

struct HeroListTest : GameTest {
    HeroListView& screen = App::dialog->getPanel<HeroListView>();

    // Rows are counted in the current order and filter, so the same index names another hero once
    // the list is sorted.
    QString nameAt(int index) { return ui.text(QString("HeroListView._mcItem.%1._mcInfo._tfName").arg(index)); }
};

TEST_F(HeroListTest, HeroesAreSortedAndFilteredUntilTheNextOpening) {
    open<HeroListView>();
    const int all = screen._mcItem.count();
    EXPECT_EQ(nameAt(0), "关羽");
    ui.tap("HeroListView._btnPiace");
    EXPECT_EQ(nameAt(0), "于禁");

    ui.tap("HeroListView._btnSelect");
    ui.tap("SortItemView._mcType3");
    ui.tap("SortItemView._btnOk");
    ui.rest();
    EXPECT_LT(screen._mcItem.count(), all);
    // Reopening must drop both the order and the filter: the count returns to `all` and 关羽 leads
    // again.
    open<HeroListView>();
    EXPECT_EQ(screen._mcItem.count(), all);
    EXPECT_EQ(nameAt(0), "关羽");
}

TEST_F(HeroListTest, ATabAboveThePlayersLevelFallsBackToTheFirst) {
    edit([](Turn& turn) { turn.player().level = 7; });
    // Starting on tab 1 tells a fallback from staying put: after the refusal the index is 0,
    // neither 1 nor the tapped 2.
    open<HeroListView>({1});
    ui.tap("HeroListView._mcTab.2");
    ui.untilShown("本功能需要玩家等级 8 级后开启。");
    EXPECT_EQ(screen._mcTab.selectedIndex(), 0);
    EXPECT_EQ(ui.text("HeroListView._mcItem.0._btnUse0"), "传功");
}

TEST_F(HeroListTest, EnoughSoulsRecruitAndAnEmptyStackStaysASoulRow) {
    // The stack is emptied, not removed, so the hero keeps a row that reads 0/10 and offers
    // neither button.
    edit([](Turn& turn) { turn.player().getSoul("hero_28")->amount = 0; });
    open<HeroListView>({1});
    EXPECT_EQ(ui.text("HeroListView._mcItem.3._tfAmount"), "需要魂魄：0/10");
    EXPECT_FALSE(ui.visible("HeroListView._mcItem.3._btnUse0"));
    EXPECT_FALSE(ui.visible("HeroListView._mcItem.3._btnUse1"));

    ui.tap("HeroListView._mcItem.0._btnUse0");
    ui.rest();
    EXPECT_EQ(lastCall(), "hero.buy(hero_1)");
    EXPECT_EQ(ui.text("HeroInfoView._tfName"), "赵云");
    // The recruited hero leaves the soul rows. Row 3 was read above, so at least four stood here
    // before.
    EXPECT_EQ(screen._mcItem.count(), 3);
}

TEST_F(HeroListTest, AdvancingRedrawsTheListAndShowsTheHero) {
    open<HeroListView>({3});
    ui.tap("HeroListView._mcItem.0._btnUse0");
    ui.rest();
    EXPECT_EQ(ui.text("HeroStageUpView._tfBreakup0"), "已觉醒5次");
    EXPECT_EQ(ui.text("HeroStageUpView._tfBreakup1"), "已觉醒0次");
    // Kept as text because the preview closes before the detail shows the level really reached.
    const QString level = ui.text("HeroStageUpView._mcInfo1");

    ui.tap("HeroStageUpView._btnOk");
    ui.rest();
    EXPECT_EQ(lastCall(), "hero.upgrade(playerhero:hero_3)");
    EXPECT_FALSE(isOpen<HeroStageUpView>());
    EXPECT_EQ(ui.text("HeroShipInfoView._tfLevel"), level);
    EXPECT_FALSE(ui.visible("HeroShipInfoView._mcEquipLock"));
    EXPECT_EQ(screen._mcItem.count(), 0);
    EXPECT_TRUE(ui.visible("GuideTipView"));
}

TEST_F(HeroListTest, TheCardRedrawsInPlaceForABondsMember) {
    // In binary floating point 0.07 * 100 comes out slightly above 7, so a plain "7%" needs the
    // product rounded or cut before printing.
    App::db->get<HeroVO>("hero_1")->relations[1]->rate = 0.07;
    open<HeroInfoView>({"hero_1", 1, true});
    EXPECT_TRUE(ui.visible("HeroInfoView._mcSoul"));
    EXPECT_EQ(ui.text("HeroInfoView._mcRelations.1._tfAtt"), "7%");
    ui.tap("HeroInfoView._mcRelations.1._mcList.0");
    ui.rest();
    EXPECT_EQ(ui.text("HeroInfoView._tfName"), "刘备");
    EXPECT_TRUE(ui.visible("HeroInfoView._tfDesc"));
    EXPECT_FALSE(ui.visible("HeroInfoView._mcSoul"));
}

TEST_F(HeroListTest, RecruitmentIsASourceOnlyWhileThereAreFewOthers) {
    const auto hero = Ref<HeroVO>::make();
    // Hero and soul belong together by number alone: uuid 999 goes with itemsoul_999. The hero is
    // passed directly and is not added to App::db.
    hero->uuid = "999";
    const auto soul = Ref<ItemSoulVO>::make();
    soul->id = "itemsoul_999";
    App::db->add(soul);
    const auto titles = [&] {
        QStringList found;
        for (const auto& source : soulSourcesOf(*hero))
            found << source.title;
        return found;
    };
    const auto dropFrom = [&]<class Row>(Records<Row>& rewards) {
        rewards.push_back(Ref<Row>::make());
        rewards.back()->item = soul;
    };

    dropFrom(App::db->get<ItemPandoraVO>("itempandora_0")->rewards);
    EXPECT_THAT(titles(), ElementsAre("绝版武将"));

    hero->cat = App::db->get<HeroCatVO>("herocat_3");
    const auto battle = App::db->get<WarBattleVO>("war_1.2");
    dropFrom(battle->rewards);
    // The same battle drops the soul twice, yet it may be listed as a source only once.
    dropFrom(battle->rewards);
    EXPECT_THAT(titles(), ElementsAre("战役·黄巾之乱", "招募·千里寻将"));
    EXPECT_EQ(soulSourcesOf(*hero)[0].params["warId"], "war_1.2");

    // With three other sources the recruitment line disappears; with the battle alone it was still
    // listed.
    dropFrom(App::db->get<LevelRewardVO>("levelreward_2")->rewards);
    dropFrom(App::db->get<ItemPandoraVO>("itempandora_1")->rewards);
    EXPECT_THAT(titles(), ElementsAre("战役·黄巾之乱", "奖励·玩家升级", "物品·名将宝箱"));
}

TEST_F(HeroListTest, EachSourceOfTheCardLeadsToItsScreenInPlaceOfTheCard) {
    const QString screens[] = {"BattleListView", "ActivityView", "BuyHeroView"};
    for (int row = 0; const QString& screen : screens) {
        open<HeroInfoView>({"hero_1", 2});
        ui.tap(QString("HeroInfoView._mcSource.%1._btnGo").arg(row++));
        ui.advance(2000);
        EXPECT_TRUE(ui.visible(screen)) << screen.toStdString();
        EXPECT_FALSE(isOpen<HeroInfoView>());
    }
}

} // namespace
