/*
 * Fits the toast's back to its text, raises it, and closes it after a wait that grows with the
 * text.
 */
#include "game/common/dialog/TipConfirmView.h"

#include "game/Game.h"

TipConfirmView::TipConfirmView() {
    setInput(false);
}

void TipConfirmView::init(const MessageArgs& args) {
    constexpr double widest = Config::STAGE_WIDTH - 80;
    // The last message's width is cleared before the new text is measured.
    _tfInfo.setWidth(0);
    _tfInfo.setText(args.info);
    _tfInfo.setWidth(std::min(_tfInfo.textWidth(), widest));
    _tfInfo.setX(toInt((Config::STAGE_WIDTH - _tfInfo.width()) / 2));
    _mcBack.setPos(_tfInfo.x() - 20, _tfInfo.y() - 30);
    _mcBack.setSize(_tfInfo.width() + 40, _tfInfo.textHeight() + 60);

    show();
    App::dialog->addChild(*this);
    setY(300);
    tween(*this, transition, {.y = 0});
    // Up to 10 characters wait 800; 25 characters wait 800 + 15 × 80 = 2000.
    after("close", 800 + std::max(0, int(args.info.size()) - 10) * 80, [this] { close(); });
}

void TipConfirmView::onCloseTween(std::function<void()> done) {
    tween(*this, transition, {.y = Config::STAGE_HEIGHT, .onComplete = std::move(done)});
}
