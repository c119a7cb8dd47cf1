#pragma once

#include "game/ui/common/group/tip/TaskDialogUI.h"
#include "routes/common.h"

/// A scripted conversation: the speakers take turns on the left and the right, and a tap turns the page.
class TaskDialogView : public TaskDialogUI {
public:
    TaskDialogView();
    void init(const TaskDialogArgs& args);
    void close(const QString& type = {}) override;

private:
    void onShowTween() override;
    void gc() override { page.end(); }
    void showDialog();
    void showSpeaker(const Ref<CharVO>& hero, bool onLeft);
    void showText(const QString& line, int frame);
    void onBtnReturn();

    Records<DramaDialogVO> arrDialog;
    int intDialogId = 0, intLineId = 0;
    /// The typing of the page, and then the wait for its tap.
    Lifetime page;
};
