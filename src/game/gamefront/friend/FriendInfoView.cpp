/*
 * Shows friends, strangers or battle reports by tab, with a conversation beside the contact
 * chosen. selectedId ties the parts together: the list restores its selection from it, and
 * sending, clearing, adding and removing act on it. Updates to friends or messages rebuild the
 * contact list through onShowFriends, which ends in onSelectFriend, so the conversation follows.
 * Reports are loaded when their tab is chosen and replayed on request.
 */
#include "game/gamefront/friend/FriendInfoView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/Rivals.h"
#include "game/gamefront/friend/Reports.h"
#include "routes/battle.h"
#include "routes/friend.h"

namespace {

void onFriendRender(ContactUI& cell, const Contact& contact) {
    const auto record = contact.record;
    record ? cell.showPlayer(record) : cell.showStranger(contact.name);
    cell._btnuse.setVisible(bool(leaderOf(record)));
    offerLineUp(cell._btnuse, record);
}

} // namespace

FriendInfoView::FriendInfoView() {
    _mcTab.onSelect = [this](int page) { onSelectTab(page); };
    _mcList.onRender(onFriendRender);
    _mcList.onSelect = [this](int) { onSelectFriend(); };
    _btnSend.onClick = [this] { onSendMsg(); };
    _btnDel.onClick = [this] { onMesDel(); };
    _btnFriend.onClick = [this] { onFriendClick(); };
    _btnAddFirend.onClick = [] { App::dialog->showPanel<FriendAddView>(); };
    _ReportList.onRender([this](ReportUI& cell, const Ref<ReportVO>& report) {
        cell._tfReportType.setText(reportLabel(*report));
        cell._tfTimes.setText(TimeUtils::ReportTime(report->createtime));
        cell._tfReportMsg.setText(reportMarkup(*report));
        cell._btnPlayBack.onClick = [this, report] { onBtnPlayBackClick(*report); };
    });
}

void FriendInfoView::init() {
    _mcTab.reselect(FriendsPage);
    listen({PassportEvent::FRIENDS_UPDATE, PassportEvent::MESSAGES_UPDATE}, [this] { onMsgHandle(); });
    open();
    Guidance::initTask(*this);
}

void FriendInfoView::onSelectTab(int page) {
    // The old tab's contact must be forgotten first, or the new list would try to select it again.
    selectedId.clear();
    _mcMail.setText("");
    _btnAddFirend.setVisible(page == FriendsPage);
    _btnFriend.setSkin(page == FriendsPage ? "png.dialog.btn.删除好友" : "png.dialog.btn.添加好友");
    _ReportList.setVisible(page == ReportsPage);
    page == ReportsPage ? showReport() : onShowFriends();
}

void FriendInfoView::onMsgHandle() {
    // A contact update must not touch the report page, whose talk pane is hidden.
    if (_mcTab.selectedIndex() != ReportsPage)
        onShowFriends();
    Guidance::initTask(*this);
}

void FriendInfoView::onShowFriends() {
    const bool friends = _mcTab.selectedIndex() == FriendsPage;
    const auto contacts = friends ? friendsOf(*App::db->passport) : strangersOf(*App::db->passport);
    // Rows may shift between updates, so the selection is found again by id rather than by index.
    // If the contact is gone, the first row takes over.
    const auto kept = std::ranges::find(contacts, selectedId, &Contact::id);
    _mcList.setRows(contacts);
    // A row chosen out of view would take the next removal onto a friend the player never saw chosen.
    if (kept == contacts.end())
        _mcList.scrollTo(0);
    _mcList.setSelectedIndex(kept == contacts.end() ? 0 : int(kept - contacts.begin()));
    onSelectFriend();
    _btnDel.setVisible(true);
    _mcTalk.setVisible(!contacts.empty());
    Guidance::showTip(friends ? TipEnum::FRIEND_NO_FRIEND() : TipEnum::MESSAGE_NO_MESSAGE(), contacts.empty(), *this);
}

void FriendInfoView::onSelectFriend() {
    const QString id = _mcList.selectedRow().id;
    // The draft is dropped just when the contact changes, so a message arriving in mid-typing does
    // not wipe it.
    if (std::exchange(selectedId, id) != id)
        _mcMail.setText("");
    if (id.isEmpty())
        return _tfContent.setText("您没有联络的信息，快速+好友来发1V1聊天啊");
    const QString conversation = conversationText(*App::db->passport, id);
    _btnDel.setVisible(!conversation.isEmpty());
    _tfContent.setText(conversation.isEmpty() ? "您没有信息" : conversation);
    _tfContent.scrollToEnd();
}

void FriendInfoView::showReport() {
    const PassportVO& player = *App::db->passport;
    _mcTalk.setVisible(false);
    _ReportList.setRows(newestReportsFirst(player));
    _ReportList.scrollTo(0);
    // Without a reports record there is no tip; it takes a record with nothing to list.
    Guidance::showTip(TipEnum::REPORT_NO_REPORT(), player.reports && _ReportList.count() == 0, *this);
}

// The callback keeps the pointer, not a copy of the text, so pass string literals.
Callback<const Value&> FriendInfoView::toast(const char* text) {
    return {shown, [text] { App::dialog->alert(text); }};
}

void FriendInfoView::onSendMsg() {
    QString text = _mcMail.text();
    // Refuses text made up wholly of zeros, such as "000". Empty text is refused as well, since 0
    // equals 0.
    if (text.count(u'0') == text.size())
        return App::dialog->alert("输入字符非法!!");
    // Line breaks go and full stops become spaces: "a.b" is sent as "a b". Text of nothing but
    // line breaks ends up empty and is not sent.
    text.remove(u'\r').remove(u'\n').replace(u'.', u' ');
    if (!text.isEmpty())
        App::action->message.send(selectedId, text, {shown, [this] { _mcMail.setText(""); }});
}

void FriendInfoView::onMesDel() {
    App::action->message.del(selectedId, toast("信息清屏成功"));
}

void FriendInfoView::onFriendClick() {
    // One button serves both tabs: it adds the contact under strangers and removes it under
    // friends.
    if (_mcTab.selectedIndex() == StrangersPage)
        return App::action->friend_.add(selectedId, toast("添加好友成功"));
    // The id is copied when the button is pressed, so a selection changed while the question is
    // open cannot redirect the removal.
    const auto remove = [this, id = selectedId] { App::action->friend_.remove(id, toast("删除好友成功")); };
    App::dialog->confirm("确定删除好友么？", {shown, remove});
}

void FriendInfoView::onBtnPlayBackClick(const ReportVO& report) {
    // The outcome is worked out now and stored, because the answer comes after this call and
    // report is merely a reference.
    const auto onReportViewComplete = [this, outcome = replayOutcome(report)](const Value& answer) {
        const auto fight = answer["result"].as<PKResultVO>();
        if (!fight)
            return;
        // The fight is given the report's outcome as its winner, while the value it arrived with
        // goes to the panel separately.
        const int winner = toInt(std::exchange(fight->winner, outcome));
        App::dialog->showPanel<BattleFightView>({.result = fight,
                                                 .panel = Screen::of<FriendInfoView>(),
                                                 .callback = {life, [this] { onPlayBackCallBack(); }},
                                                 .winner = winner});
    };
    App::action->report.view(report.id, {shown, onReportViewComplete});
}
