#pragma once

#include "game/ui/common/group/tip/GuideTipUI.h"

/// The hint that stands in for an empty list. There is one, which moves to the screen that showed it last.
class GuideTipView : public GuideTipUI {
public:
    GuideTipView();

    void showTip(const Ref<TipVO>& tip, bool show, Node& panel);

private:
    static void showPanel(const QString& path);
};
