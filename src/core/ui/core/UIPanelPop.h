#pragma once

#include "core/ui/core/Panel.h"

/// A popup: it drops in from the top over the dark mask, and takes input once it has landed.
class UIPanelPop : public Panel {
public:
    void enableAll(bool enable = true) { setChildInput(enable); }

protected:
    /// Shows the popup with its entrance.
    void open();
    /// Shows the popup at once, with its controls live.
    void popup();

    /// An override that brings its own entrance calls enableAll() when it ends.
    virtual void onShowTween();
    void onCloseTween(std::function<void()> done) override;
};
