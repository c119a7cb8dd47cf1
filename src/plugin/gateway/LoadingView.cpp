/*
 * Shows the start-up status and moves its progress bar.
 */
#include "plugin/gateway/LoadingView.h"

#include "game/Game.h"
#include "plugin/sdk/ISDK.h"

LoadingView::LoadingView() {
    setInput(false);
    _tfVersion.setText("v" + App::sdk->applicationVersion());
}

void LoadingView::init() {
    if (!isPopup() || isClosing())
        open();
}

void LoadingView::showCurrProgress(double fraction) {
    // Only a rise on screen is animated; a fall, or a hidden view, sets the bar at once.
    tween(_mcProgress, fraction < _mcProgress.value() || !isPopup() ? 0 : transition, {.value = fraction});
}
