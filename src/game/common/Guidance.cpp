#include "game/common/Guidance.h"

#include "game/common/group/tip/GuideTipView.h"
#include "game/common/group/tip/TaskTipView.h"

bool Guidance::initTask(Panel& panel) {
    return App::taskTip && App::taskTip->initTask(panel);
}

void Guidance::showTip(const Ref<TipVO>& tip, bool show, Panel& panel) {
    if (App::guideTip)
        App::guideTip->showTip(tip, show, panel);
}
