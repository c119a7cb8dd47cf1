#pragma once

#include "plugin/gateway/Host.h"
#include "service/rtmfp/RtmfpConnection.h"

class GuideTipView;
class Stage;
class TaskTipView;

/// Turns what the link delivers into cache changes, bus events and messages, and prepares the game after a login.
class GameListener {
public:
    GameListener(Stage& stage, const Host& host);
    ~GameListener();

    void addConnectionListener(RtmfpConnection& connection);
    /// Once a player is logged in.
    void addGameListener();
    /// Undoes both.
    void removeConnectionListener();
    void initGameVars();

    /// The link closed, or never opened.
    void onLinkLost();
    /// Once the player has confirmed that the link is gone: the start-up begins again, after a logout unless set.
    std::function<void()> restart;

private:
    void onUpdateCache(const Value& delta);
    void onServerAction(const Values& arguments);
    void onErrorMessage(const Value& fault);
    void onObtainTip();
    void onResume();
    void alertAndLogOut(const QString& message);
    void onUserConfigChange();

    Stage& stage;
    const Host& host;
    std::shared_ptr<GuideTipView> guideTip;
    std::shared_ptr<TaskTipView> taskTip;
    Lifetime life, linked, paused;
};
