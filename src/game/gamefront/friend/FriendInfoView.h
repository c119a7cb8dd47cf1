#pragma once

#include "game/ui/gamefront/friend/FriendInfoUI.h"

/// The social screen: mail with friends and strangers, and the reports of fights.
class FriendInfoView : public FriendInfoUI {
public:
    FriendInfoView();

    void init();

private:
    enum Page { FriendsPage, StrangersPage, ReportsPage };

    void onSelectTab(int page);
    void onMsgHandle();
    void onShowFriends();
    void onSelectFriend();
    void showReport();
    void onSendMsg();
    void onMesDel();
    void onFriendClick();
    void onBtnPlayBackClick(const ReportVO& report);
    void onPlayBackCallBack() { _mcTab.reselect(ReportsPage); }
    Callback<const Value&> toast(const char* text);

    /// Whose conversation is shown. Rows come and go while the player types, so their numbers will not do.
    QString selectedId;
};
