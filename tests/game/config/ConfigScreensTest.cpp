/*
 * Covers the settings, exit, help and encyclopedia screens by opening them, tapping their controls
 * and comparing the result with the player's record and the static tables. Tests on
 * ConfigScreensTest begin with a player in the game, whereas those on ClientTest launch the client
 * and go through the steps before it. Several tests change the shared tables or the player before
 * opening a screen, because the screen reads them when it opens.
 */
#include "game/gamefront/config/ExitView.h"
#include "game/gamefront/config/wiki/WikiView.h"
#include "routes/config.h"
#include "routes/index.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;
using ConfigScreensTest = GameTest;

TEST_F(ConfigScreensTest, SoundSwitchesActAtOnceButOnlySavingKeepsThem) {
    open<UserConfigView>();
    ui.tap("UserConfigView._btnMusic");
    EXPECT_TRUE(App::sound->muteMusic());
    ui.tap("UserConfigView.close");
    ui.rest();
    EXPECT_FALSE(App::sound->muteMusic());

    open<UserConfigView>();
    ui.tap("UserConfigView._btnMusic");
    // This path does not go through the close button, so the unsaved switch has to be undone when
    // the panel is removed by others as well.
    App::dialog->closeAllPopup();
    EXPECT_FALSE(App::sound->muteMusic()) << "dropped by another screen";

    open<UserConfigView>();
    ui.tap("UserConfigView._btnEffect");
    ui.tap("UserConfigView._btnNotify");
    // The refusal must leave the panel open with its switches as set, or the second tap on save
    // would have nothing to send.
    server.refuseNext("setting.save");
    ui.tap("UserConfigView._btnSave");
    ui.rest();
    ui.tap("UserConfigView._btnSave");
    ui.rest();
    // The text is compared exactly, including the order of the keys. Music is false because both
    // earlier changes were dropped.
    EXPECT_EQ(player().userconfig, R"({"muteEffect":true,"muteMusic":false,"stopNotify":true})");
    EXPECT_TRUE(App::sound->muteEffect());
    EXPECT_FALSE(isOpen<UserConfigView>());
}

TEST_F(ClientTest, TheBackKeyLeavesTheGameBeforeAnyLogin) {
    launch();
    ui.rest();
    ui.key(Qt::Key_Escape);
    ui.rest();
    // Nobody has logged in, so there is no player whose remaining chances could be listed.
    EXPECT_EQ(ui.get<ListBase>("ExitView._mcList").count(), 0);
    ui.tap("ExitView.ok");
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ClientTest, ChangingTheServerLeavesTheMainScreenAndFindsItAgain) {
    launch();
    ui.tap("SplashScreen");
    ui.tap("LoginView._btnStart");
    // The second round shows that the server screen can be found and used again after the first
    // change of server.
    for (int visit = 0; visit < 2; ++visit) {
        ui.tap("ServerView._btnSelect");
        ui.tap("SelectServerView._mcList.2");
        ui.tap("ServerView._btnGame");
        // The login goes on after the tap; the main screen may not be opened before the passport
        // has arrived.
        ui.until([&] { return bool(App::db->passport); });
        App::dialog->closeAll();
        open<GameFrontView>();
        open<UserConfigView>();
        ui.tap("UserConfigView._btnServer");
        ui.advance(13'000);
        EXPECT_FALSE(isOpen<GameFrontView>() || isOpen<UserConfigView>());
    }
}

TEST_F(ConfigScreensTest, TheExitDialogListsWhatIsLeftAndKeepsOtherPopups) {
    // More ladder games than are free must read as 0 left, not as a negative number.
    edit([](Turn& turn) { turn.player().freeladder = 99; });
    open<PersonalInfoView>();
    open<ExitView>();
    EXPECT_TRUE(isOpen<PersonalInfoView>());
    // A reference, so after the dialog is opened again the same name shows the new rows.
    const auto& rows = App::dialog->getPanel<ExitView>()._mcList.rows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[2].message, "还有 0 次免费争霸");
    EXPECT_EQ(rows[3].target, DialogEnum::BUYHERO()) << "a recruitment never used is free";

    // With these records in place the reopened list drops from six rows to four.
    player().wanli = player().adviser;
    player().bloodyarchive1 = player().bloodyarchive2 = Ref<CampaignBloodVO>::make();
    // A player in the middle of this guided task is not let through: the row's button shows a
    // message and the dialog closes.
    player().task = "task_45";
    open<ExitView>();
    EXPECT_EQ(rows.size(), 4);
    ui.tap("ExitView._mcList.0._btnGo");
    ui.rest();
    EXPECT_TRUE(ui.shows("请先按照引导进行游戏"));
    EXPECT_FALSE(isOpen<ExitView>());
}

TEST_F(ConfigScreensTest, HelpStartsAtItsFirstTopicAndLeadsToScreens) {
    // The entry is redirected before the view opens, so the test knows which screen the third
    // topic leads to.
    App::db->help[2]->params[0]->dialog = DialogEnum::CHATINFO();
    open<HelpView>();
    ui.tap("HelpView._mcList.2");
    ui.tap("HelpView._mcList1.0._btnGo");
    ui.rest();
    EXPECT_TRUE(ui.visible("ChatInfoView"));
    open<HelpView>();
    // The third topic was chosen last time, but a newly opened view starts again at the first.
    EXPECT_EQ(ui.text("HelpView._mcList1.0._tfName"), "出征战役");
}

TEST_F(ConfigScreensTest, TheEncyclopediaListsEachLastingThingOnceAndTheBestFirst) {
    open<WikiView>();
    auto& view = App::dialog->getPanel<WikiView>();
    // Taken by value, to be compared with the list after the tabs have been switched away and
    // back.
    const auto firstGroup = view._mcList.rows();
    ASSERT_GT(firstGroup.size(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(firstGroup, {}, [](const Ref<VOBase>& hero) {
        // The negated order puts the highest quality first. Equal qualities go by id as a number,
        // so that 10 comes after 9.
        return std::pair(-hero.as<HeroVO>()->cat->quality->order, toInt(hero->uuid));
    }));

    ui.tap("WikiView._mcTab.1");
    int listed = 0;
    for (int group = 0; group < App::db->equiptype.size(); ++group) {
        ui.tap("WikiView._mcType." + QString::number(group));
        listed += view._mcList.count();
        EXPECT_TRUE(std::ranges::is_sorted(
            view._mcList.rows(), {}, [](const Ref<VOBase>& equip) { return equip.as<EquipVO>()->quality->uuid; }));
    }
    // Together the groups must show as many pieces as the table has without a time limit; a piece
    // listed twice or left out would change the sum.
    EXPECT_EQ(listed, std::ranges::count_if(App::db->equip, [](const auto& equip) { return !(equip->timeout > 0); }));
    ui.tap("WikiView._mcTab.0");
    EXPECT_TRUE(std::ranges::equal(view._mcList.rows(), firstGroup));
}

TEST_F(ConfigScreensTest, EveryEntryOfTheHelpOpensItsScreen) {
    for (const auto& topic : App::db->help)
        for (const auto& entry : topic->params) {
            if (!entry->dialog)
                continue;
            // Without this, a screen left open by an earlier entry could satisfy the check.
            App::dialog->closeAll();
            App::dialog->gotoDialog(entry->dialog);
            ui.rest();
            // The panel path is cut after its last dot, since the screen is found by its bare
            // name.
            EXPECT_TRUE(ui.visible(entry->dialog->panel.section(u'.', -1))) << entry->dialog->id.toStdString();
        }
}

} // namespace
