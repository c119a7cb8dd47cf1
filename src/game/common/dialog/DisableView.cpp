/*
 * Fades the busy cover in as a popup, and out again before it leaves the popups, not after.
 */
#include "game/common/dialog/DisableView.h"

#include "game/Game.h"

void DisableView::init(const DisableArgs& args) {
    if (args.show) {
        App::dialog->popup(*this);
        _mcLoading.play();
        tween(*this, transition, {.autoAlpha = 1});
    } else if (isPopup()) {
        _mcLoading.stop();
        tween(*this, transition, {.autoAlpha = 0, .onComplete = [this] { App::dialog->close(*this); }});
    }
}
