/*
 * Shows the world channel and the number of items left for speaking, and sends the player's line.
 * Two listeners keep the text and the count current. The input holds a prompt whenever `prompting`
 * is set, both on opening and after a line has been sent.
 */
#include "game/gamefront/chat/ChatInfoView.h"

#include "core/global/ChatManager.h"
#include "core/utils/Text.h"
#include "game/Game.h"
#include "game/common/Belongings.h"

namespace {

const QString prompt = "点击屏幕输入文字";

} // namespace

ChatInfoView::ChatInfoView() {
    _btnSend.onClick = _mcText.onEnter = [this] { onMessageSend(); };
    _mcText.onFocus = [this](bool focused) {
        // The exchange comes second, so losing the focus does not use up the flag. Later focusing
        // leaves the player's own text alone.
        if (focused && std::exchange(prompting, false))
            _mcText.setText("");
    };
}

void ChatInfoView::init(const ChatInfoArgs& args) {
    back = args.back;
    showMsg();
    showBag();
    listen(ChatMessageEvent::CHATMESSAGE_ALLUPDATE, [this] { showMsg(); });
    listen(PassportEvent::BAGUSE_UPDATE, [this] { showBag(); });
    // Stays false while the screen is open; `gc` sets it back.
    App::chatMessage->messageType = false;
    showPrompt();
    open();
}

void ChatInfoView::gc() {
    App::chatMessage->messageType = true;
}

void ChatInfoView::showMsg() {
    QString lines;
    for (const auto& line : App::chatMessage->getList())
        lines += line->from + "(v" + toText(orZero(line->vip)) + "):" + line->content + u'\n';
    _tfInfo.setText(lines);
}

void ChatInfoView::showBag() {
    _tfAmount.setText(toText(amountInBag("proptype_chuanyin")));
}

void ChatInfoView::showPrompt() {
    // With the keyboard still in the input, or handed back to it when a popup goes, the next line would be typed
    // behind the prompt.
    _mcText.releaseFocus();
    _mcText.setText(prompt);
    prompting = true;
}

void ChatInfoView::onMessageSend() {
    // Line breaks go first, so that a message of nothing but breaks and blanks counts as empty.
    const QString text = Utils::trim(QString(_mcText.text()).remove(u'\r').remove(u'\n'));
    // The untouched prompt counts as empty too.
    if (text.isEmpty() || text == prompt)
        return App::dialog->alert("不能发空信息");
    App::action->player.chat("world", text, {shown, [this] { showPrompt(); }});
}
