/*
 * Keeps the channel's text, the item count and the input's prompt up to date.
 */
#pragma once

#include "game/ui/gamefront/chat/ChatInfoUI.h"
#include "routes/chat.h"

/// The world channel.
class ChatInfoView : public ChatInfoUI {
public:
    ChatInfoView();

    void init(const ChatInfoArgs& args);

protected:
    void gc() override;

private:
    void showMsg();
    void showBag();
    void showPrompt();
    void onMessageSend();

    // True while the input holds the prompt.
    bool prompting = false;
};
