/*
 * Forwards a screen's requests to the tip views held by App, and skips those that do not exist
 * yet.
 */
#include "game/common/Guidance.h"

#include "game/Game.h"
#include "game/common/group/tip/GuideTipView.h"
#include "game/common/group/tip/TaskTipView.h"
#include "routes/index.h"

bool Guidance::initTask(Panel& panel) {
    return App::taskTip && App::taskTip->initTask(panel);
}

void Guidance::resumeOnMainScreen() {
    // The passport is tested first because taskDict() is called through it.
    if (App::db->passport && App::db->passport->taskDict())
        App::dialog->showPanel<GameFrontView>();
}

void Guidance::showTip(const Ref<TipVO>& tip, bool show, Panel& panel) {
    if (App::guideTip)
        App::guideTip->showTip(tip, show, panel);
}
