#pragma once

#include "core/global/PanelManager.h"
#include "game/ui/Kit.h"

/// What a pane's button reads and does: it claims, or leads to where the reward is earned.
struct Offer {
    QString caption;
    Tone tone = Tone::Green;
    std::function<void()> action;

    template <class Target>
    static Offer goTo(ArgsOf<Target> args = {}) {
        return {"png.dialog.txt.前往", Tone::Orange, [args] { App::dialog->showPanel<Target>(args); }};
    }
    static Offer charge(std::function<void()> action) {
        return {"png.dialog.txt.btnName_充值", Tone::Red, std::move(action)};
    }

    void showOn(PlateButton& button) const {
        button.setCaption(caption);
        button.setTone(tone);
        button.onClick = action;
    }
};
