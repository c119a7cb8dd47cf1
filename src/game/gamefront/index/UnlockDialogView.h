#pragma once

#include "game/ui/gamefront/index/UnlockDialogUI.h"
#include "routes/index.h"

/// A feature's icon leaves its button for the middle of the screen, sheds its lock and flies back.
class UnlockDialogView : public UnlockDialogUI {
public:
    UnlockDialogView();
    void init(const UnlockDialogArgs& args);

private:
    void flyOut();
    void shake(int left);
    void burst();
    void flyBack();
    void move(Node& node, double seconds, Tween to, std::function<void()> then);

    UnlockDialogArgs data;
    QPointF home;
};
