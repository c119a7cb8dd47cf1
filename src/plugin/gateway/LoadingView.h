#pragma once

#include "game/ui/plugin/gateway/LoadingUI.h"
#include "routes/login.h"

/// The status line and progress of the start-up. Taps pass through it to the backdrop.
class LoadingView : public LoadingUI {
public:
    LoadingView();

    /// Does nothing while it is showing.
    void init();
    void setText(const QString& status) { _tfTip.setText(status); }
    void showCurrProgress(double fraction);
};
