/*
 * Plays the social screens with two players on one server: the game's own client, and a visitor
 * that calls the server directly. What the visitor sends shows whether news reaches an open view,
 * and the visitor's cache shows what the client really sent. The tests cover chat, private
 * messages, friends, battle reports and invitations, with attention to what the player has typed
 * or chosen when the data changes underneath.
 */
#include "game/common/group/tip/GuideTipView.h"
#include "game/gamefront/friend/FriendInfoView.h"
#include "game/gamefront/friend/Reports.h"
#include "routes/battle.h"
#include "routes/chat.h"
#include "routes/config.h"
#include "routes/friend.h"
#include "support/GameTest.h"
#include "support/Visitor.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using sandbox::Turn;

/// The game's client, and a second player on the same server.
struct SocialTest : GameTest {
    // The visitor is a member, so it is fully built before this body logs it in. The login fills
    // the passport that them() dereferences.
    SocialTest() { other.call("passport", {"login", server.issueToken("other")}); }

    PassportVO& them() { return *other.cache.passport; }
    void theyCall(const QString& module, const Values& arguments) {
        // An empty string means that the call succeeded. A failed assertion leaves this helper,
        // not the test that called it.
        ASSERT_EQ(other.call(module, arguments), "");
        // Gives the news time to reach the game's client.
        ui.advance(100);
    }
    void editMine(const std::function<void(Turn&)>& change) {
        server.edit("player", sandbox::grownServer, change);
        ui.settle();
    }
    void tap(const QString& path) {
        ui.tap(path);
        ui.rest();
    }

    Visitor other{server};
    // Taken before the panel is opened, and it remains the same object through later opens.
    FriendInfoView& view = App::dialog->getPanel<FriendInfoView>();
};

TEST_F(SocialTest, ChatLinesReachEverybodyAsPlainText) {
    // The tags must appear as typed, both in the log and in the conversations tested below.
    theyCall("player", {"chat", "world", "<b>你好</b>"});
    EXPECT_TRUE(ui.visible("GameFrontView._mcMenu._mcChatNew"));
    tap("GameFrontView._mcMenu._btnChat");
    tap("ChatInfoView._btnSend");
    EXPECT_TRUE(ui.shows("不能发空信息"));

    // Blanks at the ends are cut off, while the one between the words stays.
    ui.type("ChatInfoView._mcText", "  久仰 久仰 ");
    tap("ChatInfoView._btnSend");
    EXPECT_EQ(other.cache.chatmessage->content, "久仰 久仰");
    EXPECT_EQ(ui.text("ChatInfoView._tfInfo"), "玄甲将军2(v6):<b>你好</b>\n玄甲将军(v6):久仰 久仰\n");
    EXPECT_EQ(ui.text("ChatInfoView._tfAmount"), "19");
    EXPECT_EQ(ui.text("ChatInfoView._mcText"), "点击屏幕输入文字");

    // A refused line stays in the field, so the player need not type it again. It also shows the
    // limit: 71 characters go in and 70 remain.
    server.refuseNext("player.chat");
    ui.type("ChatInfoView._mcText", QString(71, u'喊'));
    tap("ChatInfoView._btnSend");
    EXPECT_EQ(ui.text("ChatInfoView._mcText"), QString(70, u'喊'));

    bool returned = false;
    // The view is given a screen to return to and a callback; closing it must use both.
    open<ChatInfoView>({{Screen::of<HelpView>(), {life, [&] { returned = true; }}}});
    tap("ChatInfoView.close");
    EXPECT_TRUE(returned && isOpen<HelpView>());
}

TEST_F(SocialTest, AStrangerWhoWritesCanBeAnsweredAndBefriended) {
    open<FriendInfoView>();
    tap("FriendInfoView._mcTab.1");
    theyCall("message", {"send", player().id, "<i>结盟否</i>"});
    tap("FriendInfoView._mcList.1");
    // The whole text has to match. The dot stands for the last digit of the seconds, which the
    // test leaves open.
    EXPECT_THAT(ui.text("FriendInfoView._tfContent").toStdString(),
                testing::MatchesRegex("玄甲将军2    2026-06-10 12:30:0.\n<i>结盟否</i>\n"));

    ui.type("FriendInfoView._mcMail", "000");
    tap("FriendInfoView._btnSend");
    EXPECT_TRUE(ui.shows("输入字符非法!!"));
    // A full stop is replaced by a blank, so "a.b" arrives as "a b".
    ui.type("FriendInfoView._mcMail", "a.b");
    ui.key(Qt::Key_Return);
    tap("FriendInfoView._btnSend");
    EXPECT_EQ(them().messagesList().back()->content, "a b");
    EXPECT_EQ(view._mcMail.text(), "");

    tap("FriendInfoView._btnFriend");
    EXPECT_TRUE(player().getFriends(them().id));
    EXPECT_EQ(view._mcList.count(), 1);
    tap("FriendInfoView._btnDel");
    EXPECT_TRUE(ui.shows("信息清屏成功"));
    EXPECT_FALSE(ui.visible("FriendInfoView._mcList"));
    EXPECT_TRUE(view.contains(*App::guideTip));
}

TEST_F(SocialTest, NewsKeepsTheDraftAndTheChosenPlayer) {
    // A copy taken before anybody is dropped, so the indexes and ids used below keep their meaning
    // while the player's own list shrinks.
    const auto friends = player().friendsList();
    const auto dropFriend = [&](int index) {
        editMine([&](Turn& turn) { sandbox::put(turn.player().friends, friends[index]->id, nullptr); });
    };
    open<FriendInfoView>();
    tap("FriendInfoView._mcList.2");
    EXPECT_EQ(view._tfContent.text(), "您没有信息");
    ui.type("FriendInfoView._mcMail", "写到一半");
    theyCall("message", {"send", player().id, "打扰了"});
    // Dropping the first friend moves the chosen one from row 2 to row 1. The choice has to follow
    // the id; if it followed the row, the draft would go to somebody else.
    dropFriend(0);
    EXPECT_EQ(view._mcMail.text(), "写到一半");
    EXPECT_EQ(view._mcList.selectedRow().id, friends[2]->id);

    tap("FriendInfoView._btnFriend");
    // The chosen friend disappears while the confirmation is open. The draft goes with the friend,
    // but the confirmation still concerns the player it asked about, not whoever is chosen now.
    dropFriend(2);
    EXPECT_EQ(view._mcMail.text(), "");
    tap("ConfirmView.ok");
    EXPECT_EQ(lastCall(), "friend.remove(" + friends[2]->id + ")");
}

TEST_F(SocialTest, ARemovalThatTakesTheChosenFriendShowsTheFirstRowChosen) {
    const auto friends = player().friendsList();
    const int last = int(friends.size()) - 1;
    ASSERT_GT(last, 3) << "the last friend must lie below the first rows";
    open<FriendInfoView>();
    tap("FriendInfoView._mcList." + QString::number(last));
    // Makes sure the list has scrolled; otherwise the return to the top checked below would prove
    // nothing.
    ASSERT_GT(view._mcList.startIndex(), 0);
    tap("FriendInfoView._btnFriend");
    tap("ConfirmView.ok");
    EXPECT_EQ(lastCall(), "friend.remove(" + friends[last]->id + ")");

    EXPECT_EQ(view._mcList.startIndex(), 0);
    EXPECT_EQ(view._mcList.selectedIndex(), 0);
    // The index alone does not show what is drawn, so the cell, the conversation and the next
    // removal are all checked against the first friend.
    ASSERT_TRUE(view._mcList.cell(0));
    EXPECT_TRUE(view._mcList.cell(0)->find("selectBox")->visible());
    EXPECT_EQ(view._tfContent.text(), conversationText(player(), friends[0]->id));
    tap("FriendInfoView._btnFriend");
    tap("ConfirmView.ok");
    EXPECT_EQ(lastCall(), "friend.remove(" + friends[0]->id + ")");
}

TEST_F(SocialTest, PlayersAreFoundByLevelOrName) {
    // A friend without a line-up must not keep the list from opening.
    player().friendsList()[0]->stagefighter = {};
    open<FriendInfoView>();
    tap("FriendInfoView._btnAddFirend");
    // Opening the search already asks for players by level; a typed name then narrows it, and part
    // of the name is enough.
    EXPECT_EQ(lastCall(), "friend.query(60)");
    ui.type("FriendAddView._tfText", "将军2");
    tap("FriendAddView._btnFind");
    tap("FriendAddView._mcItem.0._btnUse");
    EXPECT_FALSE(isOpen<FriendAddView>());
    EXPECT_EQ(view._mcList.rows().back().id, them().id);
}

TEST_F(SocialTest, ReportsNeverReadAPlayersWordsAsMarkupOrPlaceholders) {
    // The name contains both a tag and a placeholder. Were it filled in before {ext} is replaced,
    // the ladder's rank would end up inside the name. An unknown type gives no text and outcome 2,
    // even with the "1" that means 1 for a qualifier.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"ladder", "<i>", "<b>{ext} 在争霸中向您发起挑战，您现在排在第 <i> 名。", 2},
        {"qualifier", "0", "您在天下烽歌中惜败于 <b>{ext}。", 2},
        {"qualifier", "1", "您在天下烽歌中击败了 <b>{ext}。", 1},
        {"unknown", "1", "", 2}};
    for (const auto& [type, ext, text, outcome] : cases) {
        ReportVO report;
        report.type = QString("reporttype_") + type;
        report.competitorname = "<b>{ext}";
        report.ext = ext;
        EXPECT_EQ(parseMarkup(reportMarkup(report)).text, text);
        EXPECT_EQ(replayOutcome(report), outcome);
    }
}

TEST_F(SocialTest, AReplayReturnsToTheReports) {
    open<FriendInfoView>();
    tap("FriendInfoView._mcTab.2");
    // An answer without a battle must leave the player on the reports.
    server.answerNext("report.view", Value::object());
    tap("FriendInfoView._ReportList.0._btnPlayBack");
    EXPECT_EQ(lastCall(), "report.view(report:1)");
    EXPECT_TRUE(isOpen<FriendInfoView>());

    // The third is a victory in the tournament.
    tap("FriendInfoView._ReportList.2._btnPlayBack");
    ui.until([&] { return isOpen<BattleResultView>(); }, 120'000);
    ui.advance(3000);
    tap("BattleResultView.close");
    // A button of the reports can be tapped again, so the view has come back on the same tab and
    // not merely reopened.
    EXPECT_TRUE(ui.canTap("FriendInfoView._ReportList.0._btnPlayBack"));
}

TEST_F(SocialTest, AnInvitationRewardsBothSides) {
    // Closes the topmost popup unless it is the invitation list itself, which the following steps
    // still need.
    const auto closeAlert = [&] {
        if (App::dialog->topPopup()->name != u"InviteListView")
            App::dialog->close(*App::dialog->topPopup());
    };
    theyCall("invite", {"add", player().invitekey});
    open<InviteListView>();
    EXPECT_EQ(ui.text("InviteListView._mcList.1._tfCount"), "3/3");
    EXPECT_EQ(ui.text("InviteListView._mcList.2._tfCount"), "3/5") << "one of the four is below level 20";
    EXPECT_FALSE(ui.visible("InviteListView._mcList.2._btnGet"));
    tap("InviteListView._mcList.0._btnGet");
    closeAlert();
    EXPECT_TRUE(ui.visible("InviteListView._mcList.0._mcHave"));
    tap("InviteListView._btnCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), player().invitekey);

    tap("InviteListView._btnInvite");
    EXPECT_TRUE(ui.shows("邀请码无效"));
    // The key is accepted despite the dash and the surplus digit, so the field must have dropped
    // both.
    ui.type("InviteListView._tfInvite", "-" + them().invitekey + "7");
    tap("InviteListView._btnInvite");
    closeAlert();
    // The inviter's record holds the new friend's level, 60, under that player's id.
    EXPECT_EQ(numberIn(them().invitefriends, player().id), 60);
    EXPECT_EQ(ui.text("InviteListView._tfInvite"), "已接受邀请");
    // The answer made the field read-only beneath the reward: it does not take the keyboard back.
    EXPECT_FALSE(services.stage->focus());
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(ui.text("InviteListView._tfInvite"), "已接受邀请");
    tap("InviteListView._btnInvite");
    EXPECT_TRUE(ui.shows("用户已激活"));
}

} // namespace
