#pragma once

#include "db/RecordTypes.h"
#include "game/ui/common/group/tip/TaskTipUI.h"

/// The tutorial's arrow. It plays the player's current task step by step, on whichever screen each step names.
class TaskTipView : public TaskTipUI {
public:
    TaskTipView();

    /// Presents the current step if it is on this screen; otherwise nothing changes and the result is false.
    bool initTask(Panel& panel);
    void clearTask();

private:
    void playOpening();
    void onTaskTip();
    void reveal();
    /// `reachesOther`: whether a tap within an area would reach another control of the screen.
    void pointAt(const QRectF& target, const std::function<bool(const QRectF&)>& reachesOther);
    void nudgeArrow();
    void onBtnTip();
    void tapTarget(const Ref<TaskVO>& task, int step, Node& panel);
    void hide();
    void dropTask();
    void gc() override { hide(); }

    const double arrowAtRest = _mcArrowPic.x();
    Ref<TaskVO> objTask;
    int intTipId = 0;
    std::weak_ptr<Panel> objPanel;
    /// The opening in progress, and the answer to `endtask`.
    Lifetime opening, ending;
    /// While a step is shown.
    Lifetime revealed;
};
