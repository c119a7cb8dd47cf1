/*
 * Plays the unlocking as a chain of tweens, each step started by the completion of the one before:
 * fade in, flyOut, shake, burst, flyBack. data and home carry the request through the chain, which
 * takes about 4 seconds.
 */
#include "game/gamefront/index/UnlockDialogView.h"

#include "game/Game.h"

UnlockDialogView::UnlockDialogView() {
    // At half size this centres the lock on the icon.
    _mcLock.setOffset(25, 15);
}

void UnlockDialogView::init(const UnlockDialogArgs& args) {
    // Without both parts nothing opens and no callback runs.
    if (!args.func || !args.unlock)
        return;
    data = args;
    const Value& button = args.unlock->btnpos;
    home = button.isObject() ? QPointF(button["x"].toInt(), button["y"].toInt()) : middle;

    // Tweens left from an unfinished run would keep moving these nodes, so they stop before the
    // positions are reset.
    stopTweens(_mcBox);
    stopTweens(_mcLock);
    _mcIcon.setSkin(args.unlock->getIcon());
    _mcLock.setPos(0, 0);
    _mcLock.setScale(0.5);
    _mcLock.setAutoAlpha(1);
    _mcBox.setPos(home.x(), home.y());
    _mcBox.setAutoAlpha(0);
    open();
    move(_mcBox, 0.5, {.autoAlpha = 1, .delay = 1}, [this] { flyOut(); });
}

void UnlockDialogView::flyOut() {
    move(_mcBox, 0.5, {.x = middle.x(), .y = middle.y()}, [this] { shake(8); });
}

void UnlockDialogView::shake(int left) {
    // shake(8) makes nine moves of 0.05 s, even counts to the left and odd to the right, ending 5
    // left of the middle.
    move(_mcBox, 0.05, {.x = middle.x() + (left % 2 ? 5 : -5)}, [this, left] { left > 0 ? shake(left - 1) : burst(); });
}

void UnlockDialogView::burst() {
    App::dialog->alert("『" + data.unlock->name + "』功能已经开启");
    App::sound->playSound("dead");
    move(_mcLock, 1, {.x = -150, .y = -150, .scale = 2, .autoAlpha = 0}, [this] { flyBack(); });
}

void UnlockDialogView::flyBack() {
    move(_mcBox, 0.5, {.x = home.x(), .y = home.y(), .autoAlpha = 0}, [this] {
        close();
        // Called last, after close().
        data.func();
    });
}

void UnlockDialogView::move(Node& node, double seconds, Tween to, std::function<void()> then) {
    to.onComplete = std::move(then);
    tween(node, seconds, std::move(to));
}
