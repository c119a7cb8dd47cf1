/*
 * Slides a popup in from above and out below.
 */
#include "core/ui/core/UIPanelPop.h"

#include "Config.h"
#include "core/global/PanelManager.h"

void UIPanelPop::open() {
    popup();
    // Has to follow popup(), whose cancelClose() turns input on again. The controls stay dead
    // until the entrance tween ends.
    enableAll(false);
    onShowTween();
}

void UIPanelPop::popup() {
    cancelClose();
    setY(0);
    App::dialog->popup(*this, closeOther);
}

void UIPanelPop::onShowTween() {
    setY(-Config::STAGE_HEIGHT);
    tween(*this, transition, {.y = 0, .ease = Ease::BackOut, .onComplete = [this] { enableAll(); }});
}

void UIPanelPop::onCloseTween(std::function<void()> done) {
    tween(*this, transition, {.y = 1280, .onComplete = std::move(done)});
}
