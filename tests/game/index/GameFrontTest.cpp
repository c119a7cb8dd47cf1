/*
 * Exercises the front screen as a whole: the top bar, the menu with its locks, dots and fold-outs,
 * the tutorial and the personal card. Player changes go through `edit`, after which the visible
 * parts are expected to follow by themselves; state decided at a showing is checked after opening
 * the screen again. The fixture holds references to the live panel and its parts, so their state
 * can be read even while another screen is in front. Cases about time move the shared clock and
 * then let frames run, because countdowns and icons change only when their timers fire.
 */
#include "anim/Timers.h"
#include "core/utils/TimeUtils.h"
#include "game/gamefront/GameFrontView.h"
#include "routes/config.h"
#include "routes/event.h"
#include "server/world/Holdings.h"
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "ui/Label.h"

#include <QPainter>

namespace {

using sandbox::Turn;

struct GameFrontTest : GameTest {
    GameFrontView& front = App::dialog->getPanel<GameFrontView>();
    CharacterInfo& bar = front._mcChar;
    BottomMenuView& menu = front._mcMenu;

    void tapMenu(const QString& control) { ui.tap("GameFrontView._mcMenu." + control); }
    /// Moves the clock on without the frames between.
    void skip(double milliseconds) {
        clock.advance(milliseconds);
        // A jump of the clock alone runs no timer. A little over a second of frames lets those
        // that tick once a second notice the new time.
        ui.advance(1100);
    }
    QString locksShown() const {
        QStringList names;
        for (const auto& lock : menu._mcUnlock.children())
            if (lock->visible())
                names << lock->name.mid(5);
        return names.join(u' ');
    }
};

TEST_F(GameFrontTest, AtRestWhatIsRepaintedInPartsLooksAsAWholePicture) {
    // Glows pulse over the heroes' heads while the heroes breathe and the torches burn.
    ui.picture();
    for (int frame = 0; frame < 60; ++frame) {
        ui.advance(services.runtime.frameInterval);
        const QImage partial = ui.picture();
        // A new QImage starts with undefined pixels, so the comparison also depends on `render`
        // covering the whole rectangle.
        QImage whole(partial.size(), partial.format());
        QPainter painter(&whole);
        services.stage->render(painter, whole.rect());
        ASSERT_LE(largestDifference(partial, whole), overlapLeeway) << "frame " << frame;
    }
}

TEST_F(GameFrontTest, TheTopBarAndTheStripFollowThePlayer) {
    edit([](Turn& turn) {
        turn.player().exp = sandbox::playerExpAt(turn.db, 60);
        turn.player().m1 = 12'345;
        turn.player().m3 = 0;
    });
    // The experience is exactly that at which level 60 begins, so nothing is gained yet. The table
    // counts from 0, hence entry 59 for level 60.
    EXPECT_EQ(bar._tfExp.text(), "0/" + toText(ExpConfigEnum::PASSPORT()->exps[59]->exp));
    EXPECT_EQ(bar._mcExp.value(), 0);
    // 12'345 is cut to 1.2, and the unit beside it is a picture, not part of the text.
    EXPECT_EQ(bar._tfM1.text(), "1.2");
    EXPECT_TRUE(bar._mcM1.visible());
    EXPECT_EQ(bar._btnCharge.skin(), "png.index.btn.首充获大礼");
    EXPECT_TRUE(bar._mcVipBg.visible());

    edit([](Turn& turn) { turn.player().exp = 1e12, turn.player().m3 = 60, turn.player().vip = 1; });
    // Past the end of the table there is no next level to divide by: the text falls to 0/0 and the
    // bar is full.
    EXPECT_EQ(bar._tfExp.text(), "0/0");
    EXPECT_EQ(bar._mcExp.value(), 1);
    EXPECT_EQ(bar._btnCharge.skin(), "png.index.btn.充值返话费");
    EXPECT_FALSE(bar._mcVipBg.visible()) << "the only pack within reach is bought";

    // Line-up and tech change in one edit, and both must reach the strip without the screen being
    // opened again.
    edit([](Turn& turn) { turn.player().stagefighter.removeAt(0), turn.player().tech0 = "tech_2"; });
    EXPECT_FALSE(ui.text("GameFrontView._mcArmy").contains("关羽"));
    EXPECT_EQ(front._mcArmy._mcTech0.skin(), player().tech0Dict()->getIcon());
}

TEST_F(GameFrontTest, EveryButtonLeadsToItsScreen) {
    // A button of a fold-out follows its opener.
    const std::pair<QStringList, QString> routes[] = {
        {{"_mcChar._mcVip"}, "VipListView"},
        {{"_mcChar._btnAddAction"}, "BuyActionView"},
        {{"_mcChar._btnCharge"}, "ChargeM2View"},
        {{"_mcChar._btnFestivity"}, "FestivityInitView"},
        {{"_mcChar._btnCDKey"}, "EventListView"},
        {{"_mcChar._btnWorHead"}, "WorshipView"},
        {{"_mcChar._mcCampaigns.0._btnGo"}, "ChallengeView"},
        {{"_mcChar._mcCampaigns.1._btnGo"}, "QualifierView"},
        {{"_mcMenu._btnHero"}, "HeroListView"},
        {{"_mcMenu._btnBattle"}, "BattleListView"},
        {{"_mcMenu._btnLucky"}, "AdventureView"},
        {{"_mcMenu._btnFight"}, "ActivityView"},
        {{"_mcMenu._btnShop"}, "BuyVipItemView"},
        {{"_mcMenu._btnFriend"}, "FriendInfoView"},
        {{"_mcMenu._btnHeroEnroll"}, "BuyHeroView"},
        {{"_mcMenu._btnEvent"}, "EventListView"},
        {{"_mcMenu._btnGiftBag"}, "DailyView"},
        {{"_mcMenu._btnHomework"}, "HomeworkView"},
        {{"_mcMenu._mcStick"}, "OnlineInfoView"},
        {{"_mcMenu._btnbag", "_mcMenu._btnEquip"}, "EquipBagListView"},
        {{"_mcMenu._btnbag", "_mcMenu._btnItem"}, "ItemListView"},
        {{"_mcMenu._btnbag", "_mcMenu._btnSkill"}, "SkillListUpgradeView"},
        {{"_mcMenu._btnMore", "_mcMenu._btnSetup"}, "UserConfigView"},
        {{"_mcMenu._btnMore", "_mcMenu._btnWiki"}, "WikiView"},
        {{"_mcMenu._btnMore", "_mcMenu._btnInvite"}, "InviteListView"}};
    for (const auto& [taps, screen] : routes) {
        // Each route starts from a fresh front screen. A fold-out left open by the route before
        // would fold in at the first tap instead of opening.
        App::dialog->closeAll();
        open<GameFrontView>();
        for (const QString& control : taps) {
            ui.tap("GameFrontView." + control);
            ui.rest();
        }
        // A route without a screen is named in a toast.
        EXPECT_TRUE(ui.visible(screen) || ui.shows(u'.' + screen)) << screen.toStdString();
    }
    EXPECT_FALSE(menu._mcMoreTip.visible()) << "the invitations have been seen";
}

TEST_F(GameFrontTest, TheWorldBossIconComesAndGoesByItself) {
    const auto boss = CampaignEnum::WORLDBOSS();
    // The hours are set before the screen opens and are not touched afterwards, so each later
    // change in the list is due to the clock alone.
    boss->starthour = 12, boss->startmin = 20, boss->duration = 90;
    open<GameFrontView>();
    const auto listed = [&] { return bar._mcCampaigns.rows().contains(boss->id); };
    EXPECT_TRUE(listed());
    // The steps add up: the icon is looked for 20, 50 and 80 minutes after the opening, without
    // showing the screen again.
    for (const auto& [minutes, expected] : {std::pair(20, false), {30, true}, {30, false}}) {
        skip(minutes * TimeUtils::MINUTE);
        EXPECT_EQ(listed(), expected) << TimeUtils::localNow().toString().toStdString();
    }

    edit([](Turn& turn) { turn.player().level = 14; });
    ui.tap("GameFrontView._mcChar._mcCampaigns.0._btnGo");
    ui.untilShown("本功能需要玩家等级 15 级后开启。");
}

TEST_F(GameFrontTest, TheFestivityEndsAtMidnightTenDaysAfterOpening) {
    // With 10 the server opened 10 * 24 - 8 = 232 hours ago, short of ten full days, yet the
    // button is gone. With 9 it is 208 hours and the button stays.
    for (const auto& [daysAgo, shown] : {std::pair(9, true), {10, false}}) {
        // An evening opening: the midnight counts, not the hour.
        edit([days = daysAgo](Turn& turn) { turn.server().serverinfo->open = turn.now() - (days * 24 - 8) * 3600; });
        open<GameFrontView>();
        EXPECT_EQ(bar._btnFestivity.visible(), shown);
        EXPECT_EQ(bar._mcFestivityTip.visible(), shown);
    }
}

TEST_F(GameFrontTest, TheGiftCodeButtonIsDecidedOncePerLoginAndTimersOutliveALogout) {
    edit([](Turn& turn) { turn.server().serverinfo->itemcdkey = 0; });
    open<GameFrontView>();
    EXPECT_TRUE(bar._btnCDKey.visible());

    open<PersonalInfoView>();
    const auto account = App::db->passport;
    // The timers keep running for 13 seconds without a player, so their callbacks must bear a null
    // passport. The one for the online box has to be disarmed by then.
    App::db->passport = nullptr;
    ui.advance(13'000);
    EXPECT_FALSE(App::timer->isArmed(menu.life, "onlineBox"));
    // A record made anew from the account stands for the next login, and only now does the setting
    // changed at the start hide the button.
    App::db->passport = sandbox::publicRecordOf(*account);
    open<GameFrontView>();
    EXPECT_FALSE(bar._btnCDKey.visible());
}

TEST_F(GameFrontTest, LocksFollowTheGuidedTasksAndTellTheirLevel) {
    EXPECT_EQ(locksShown(), "");
    edit([](Turn& turn) { turn.player().task = "task_20"; });
    // While a guided task is set it decides the locks: task_20 is itself open, and those that come
    // later are still shut.
    EXPECT_EQ(locksShown(), "30 45");

    // With no task left the level decides instead. At 5 the locks 20, 30 and 45 stand; at 3,
    // further down, 15 joins them.
    edit([](Turn& turn) { turn.player().task = "", turn.player().level = 5; });
    open<GameFrontView>();
    EXPECT_EQ(locksShown(), "20 30 45");
    EXPECT_FALSE(ui.canTap("GameFrontView._mcMenu._btnFight"));
    EXPECT_TRUE(ui.canTap("GameFrontView._mcMenu._btnMore")) << "between two locks";
    tapMenu("_mcUnlock.task_30");
    ui.untilShown("本功能需要玩家等级 8 级后开启。");

    // Nothing of a locked feature shows round its lock, but the level tip beside the daily tasks' lock does.
    edit([](Turn& turn) { turn.player().level = 3; });
    open<GameFrontView>();
    ui.advance(400);
    EXPECT_EQ(locksShown(), "15 20 30 45");
    for (const char* covered : {"_btnFight", "_mcActTip", "_btnFriend", "_mcTaskHero", "_mcTaskTip"})
        EXPECT_FALSE(ui.visible("GameFrontView._mcMenu." + QString(covered))) << covered;
    EXPECT_TRUE(ui.visible("GameFrontView._mcMenu._tfTipText"));
    EXPECT_TRUE(ui.visible("GameFrontView._mcMenu._btnHero"));

    edit([](Turn& turn) { turn.player().level = 60; });
    open<GameFrontView>();
    EXPECT_TRUE(ui.visible("GameFrontView._mcMenu._btnFight"));
    EXPECT_TRUE(ui.visible("GameFrontView._mcMenu._mcTaskHero"));
}

TEST_F(GameFrontTest, EveryLevelHintFillsItsPlateAtItsOwnSizeWithNoCharacterLeftAlone) {
    open<GameFrontView>();
    Label& hint = menu._tfTipText;
    // The hint may be hidden or faded out at this moment, and the check for stranded lines needs
    // it drawn.
    hint.setVisible(true);
    hint.setAlpha(1);
    for (const auto& reward : App::db->levelreward)
        for (const QString& text : reward->desc) {
            hint.setText(text);
            EXPECT_EQ(strandedLines(), QStringList());
            // Two lines of the hint's own size, and not drawn smaller to fit.
            EXPECT_EQ(hint.lines().size(), 2) << text.toStdString();
            // The height of one line set at the small size, doubled, is the least the hint may
            // take; text shrunk to fit would fall below it.
            EXPECT_GE(hint.textHeight(), 2 * TextBlock({text}, {.size = theme::small}).size().height())
                << text.toStdString();
        }
}

TEST_F(GameFrontTest, AFoldOutShowsEveryMemberWhileTheLocksBesideItsOpenerStand) {
    // Folded in, the members wait over the neighbouring buttons, which are locked this early.
    edit([](Turn& turn) { turn.player().task = "task_1"; });
    // The case means nothing unless the locks really stand, hence an assertion that ends it at
    // once.
    ASSERT_EQ(locksShown(), "2 3 4 15 20 30 45");
    const std::pair<const char*, QStringList> groups[] = {
        {"_btnbag", {"_btnEquip", "_btnItem", "_btnSkill"}},
        {"_btnMore", {"_btnSetup", "_btnWiki", "_btnHelp", "_btnInvite", "_mcInviteTip"}}};
    for (const auto& [opener, members] : groups) {
        tapMenu(opener);
        ui.rest();
        for (const QString& member : members)
            EXPECT_TRUE(ui.visible("GameFrontView._mcMenu." + member)) << qUtf8Printable(member);
    }
}

TEST_F(GameFrontTest, EachLockAndItsUnlockAnimationLieOnTheFeaturesButton) {
    // The pairs hold references to the live buttons, so the bounds are read from the current
    // layout.
    const std::pair<const char*, Node&> covers[] = {{"task_1", menu._btnbag},        {"task_2", menu._btnBattle},
                                                    {"task_3", menu._btnHeroEnroll}, {"task_4", menu._btnHero},
                                                    {"task_20", menu._btnLucky},     {"task_30", menu._btnFight},
                                                    {"task_15", menu._btnHomework},  {"task_45", menu._btnFriend}};
    for (const auto& [task, button] : covers) {
        const Value btnpos = App::db->get<TaskVO>(task)->unlock->btnpos;
        // The position in the task's data and the button's place in the layout are two separate
        // sources. Moving a button means changing both, or the unlock animation plays beside it.
        EXPECT_EQ(QPointF(btnpos["x"].toNumber(), btnpos["y"].toNumber()), button.boundsIn(front).topLeft()) << task;
        EXPECT_EQ(menu._mcUnlock.child(task)->boundsIn(front), button.boundsIn(front)) << task;
    }
}

TEST_F(GameFrontTest, ATapAnywhereFoldsAGroupIn) {
    // Waits for the folding to finish and then tries one member of each group, in the order bag,
    // more.
    const auto out = [&] {
        ui.rest();
        return std::pair(ui.canTap("GameFrontView._mcMenu._btnSkill"), ui.canTap("GameFrontView._mcMenu._btnInvite"));
    };
    EXPECT_EQ(out(), std::pair(false, false));
    tapMenu("_btnbag");
    EXPECT_EQ(out(), std::pair(true, false));
    // A single tap on the other opener both folds the bag in and folds this group out.
    tapMenu("_btnMore");
    EXPECT_EQ(out(), std::pair(false, true));
    tapMenu("_btnMore");
    EXPECT_EQ(out(), std::pair(false, false));

    tapMenu("_btnMore");
    ui.rest();
    tapMenu("_btnHelp");
    ui.rest();
    EXPECT_FALSE(isOpen<GameFrontView>());
    ui.tap("HelpView.close");
    // Leaving through a member must fold the group in as well, so it is not found open on the
    // return.
    EXPECT_EQ(out(), std::pair(false, false));
    EXPECT_TRUE(ui.canTap("GameFrontView._mcMenu._btnMore"));
}

TEST_F(GameFrontTest, GrowthLightsDotsEvenWhileHiddenAndTapsClearThem) {
    const auto visit = [&](const char* button) {
        open<GameFrontView>();
        tapMenu("_btnbag");
        ui.rest();
        tapMenu(button);
        App::dialog->closeAllPopup();
    };
    // Another screen is put in front first, so the dot must be lit while the menu is out of sight.
    open<HelpView>();
    edit([](Turn& turn) { turn.grant("equip_1"); });
    EXPECT_TRUE(menu._mcEquipTip.visible());
    EXPECT_FALSE(menu._mcSkillTip.visible() || menu._mcHeroTip.visible());
    visit("_btnEquip");
    EXPECT_FALSE(menu._mcEquipTip.visible());
    // The bag's dot stands for its members together and goes out only when the last of theirs has
    // been cleared.
    EXPECT_TRUE(menu._mcBagTip.visible()) << "the items' dot is still lit";
    visit("_btnItem");
    EXPECT_FALSE(menu._mcBagTip.visible());
    // Losing an item is no news: only the grant that follows may light the dots again.
    edit([](Turn& turn) { turn.pay("proptype_sweep"); });
    EXPECT_FALSE(menu._mcBagTip.visible());
    edit([](Turn& turn) { turn.grant("proptype_sweep"); });
    EXPECT_TRUE(menu._mcBagTip.visible() && menu._mcItemTip.visible());
}

TEST_F(GameFrontTest, WhatOnlyAnEventRaisesIsLoweredByTheNextShowing) {
    // Ladder rank and reports raise their dots as they arrive, and no lasting state keeps them up.
    // Showing the screen works the dots out anew, so these two fall while the challenge and the
    // tree, still due, remain.
    edit([](Turn& turn) { turn.player().ladderrank = 30, turn.resend("reports"); });
    EXPECT_TRUE(Config::activityTip["activity_ladder"] && menu._mcFriendTip.visible());
    open<GameFrontView>();
    EXPECT_FALSE(Config::activityTip["activity_ladder"] || menu._mcFriendTip.visible());
    EXPECT_TRUE(Config::activityTip["activity_challenge"] && Config::adventureTip["activity_tree"]);

    Config::adventureTip.clear();
    // All shakes are used up, so after the clearing nothing brings the adventure dot back; the
    // activity dot does not depend on it.
    edit([](Turn& turn) { turn.player().stickshaketime = turn.vip()->shake; });
    EXPECT_FALSE(menu._mcAdvTip.visible());
    EXPECT_TRUE(menu._mcActTip.visible());
}

TEST_F(GameFrontTest, TheRecruitmentDotAndTheOnlineBoxWaitForTheirTime) {
    edit([](Turn& turn) { turn.player().wanli = turn.now() + 30, turn.player().stickonlinetime = turn.now(); });
    EXPECT_FALSE(menu._mcEnrollTip.visible());
    skip(30'000);
    EXPECT_TRUE(menu._mcEnrollTip.visible());
    // Each skip takes 31.1 seconds in all. After the first one twenty-odd seconds remain for the
    // box, and the second carries it past its time.
    EXPECT_THAT(menu._tfStickTime.text().toStdString(), testing::StartsWith("00:00:2"));
    EXPECT_EQ(menu._mcStick.index(), 0);
    skip(30'000);
    EXPECT_FALSE(menu._tfStickTime.visible());
    EXPECT_EQ(menu._mcStick.index(), 1);

    // These fields are written directly, not through `edit`, so `update` has to be called by hand.
    // The recruitment time equals the present, which must already count as due.
    player().wanli = TimeUtils::getClientTime() / 1000;
    // A count equal to the number of settings means that every reward has been taken, so box, gift
    // bag and daily dot have nothing left to offer.
    player().stickonline = StickEnum::ONLINE()->settings.size();
    player().stickdaily = StickEnum::DAILY()->settings.size();
    menu.update();
    EXPECT_TRUE(menu._mcEnrollTip.visible()) << "due this very millisecond";
    EXPECT_FALSE(menu._mcStick.visible() || menu._btnGiftBag.visible() || menu._mcDailyTip.visible());
}

TEST_F(GameFrontTest, OnlyAShowingWithoutATutorialStepReleasesHeldEvents) {
    const auto step = Ref<TaskTipVO>::make();
    step->button = "GameFrontView._mcMenu._btnFriend";
    // The step is attached to the template before the task is given to the player, so it is there
    // when the screen looks for it.
    App::db->get<TaskVO>("task_45")->tips = {step};
    open<HelpView>();
    edit([](Turn& turn) { turn.player().task = "task_45"; });
    // Events are held by hand. A showing with a tutorial step must leave them held, or a popup
    // could cover the button the step points to.
    App::events->isDelay = true;
    open<GameFrontView>({.init = true});
    EXPECT_TRUE(App::events->isDelay);
    EXPECT_FALSE(isOpen<EventListView>() || ui.shows("没有可以前往"));

    player().task.clear();
    open<GameFrontView>();
    EXPECT_FALSE(App::events->isDelay);
}

TEST_F(GameFrontTest, AnExitThatBeginsBeforeTheEntranceStillEnds) {
    // `showPanel` only starts the entrance, and nothing here waits for it to finish before the
    // next screen pushes this one out.
    App::dialog->showPanel<GameFrontView>();
    open<HelpView>();
    EXPECT_FALSE(isOpen<GameFrontView>());
}

TEST_F(GameFrontTest, ThePersonalCardOpensWithFreshCountdowns) {
    // Zero action gives the longest wait until full, while 99 free ladder tries are beyond the
    // limit and must read as full, without a countdown.
    edit([](Turn& turn) { turn.player().action = 0, turn.player().freeladder = 99, turn.player().level = 9; });
    ui.tap("GameFrontView._mcChar._mcExp");
    const QString opening = ui.text("PersonalInfoView._tftime2");
    EXPECT_TRUE(opening.startsWith("14:29:5")) << opening.toStdString();
    EXPECT_EQ(ui.text("PersonalInfoView._tftime4"), "已满");
    EXPECT_EQ(ui.text("PersonalInfoView._tftoken1"), "0");
    ui.advance(1500);
    // Comparing as text works because the times have a fixed width with leading zeros, so an
    // earlier time also sorts first.
    EXPECT_LT(ui.text("PersonalInfoView._tftime2"), opening);
    EXPECT_FALSE(ui.visible("PersonalInfoView._btnWar"));
    EXPECT_TRUE(ui.get("PersonalInfoView._btnPieceSkill").disabled());
}

TEST_F(GameFrontTest, ThePersonalCardBearsALeaderWhoseTemplateTheServerLeftOut) {
    // The template is cleared on the first hero of the line-up, whom the card shows as leader.
    // Name, level and gold come from the player and must still be filled in.
    player().getPlayerhero(player().stagefighter[0].text())->template_ = QString();
    ui.tap("GameFrontView._mcChar._mcExp");
    EXPECT_EQ(ui.text("PersonalInfoView._tfName"), player().name);
    EXPECT_EQ(ui.text("PersonalInfoView._tfLv"), toText(player().level));
    EXPECT_EQ(ui.text("PersonalInfoView._tfgold"), toText(player().m2));
}

} // namespace
