#pragma once

#include "core/global/PanelManager.h"
#include "game/ui/Kit.h"

/// An empty full screen, on which tests and gallery scenes place the views that they look at.
struct Sheet : UIPanel {
    /// Replaces whatever is open.
    static Sheet& open(const QString& title = "图样", const QString& name = "Sheet") {
        const auto sheet = std::make_shared<Sheet>();
        sheet->name = name;
        sheet->add<ScreenFrame>(fullScreen, {.label = title});
        App::dialog->closeAll();
        sheet->show();
        return *sheet;
    }
};
