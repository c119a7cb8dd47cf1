#pragma once

#include "core/global/PanelManager.h"
#include "core/ui/core/UIPanelPop.h"
#include "utils/test/Screens.h"

/// Stands in for a screen that has not been shown yet, and notes what it is opened with.
template <class View>
struct Spy : UIPanelPop {
    std::optional<ArgsOf<View>> args;

    void init(const ArgsOf<View>& given = {}) { args = given; }
    /// What it was opened with since the last call.
    static std::optional<ArgsOf<View>> take() { return std::exchange(App::dialog->getPanel<Spy>().args, std::nullopt); }
};

template <class View>
struct Route<Spy<View>> : Route<View> {};

template <class... Views>
void spyOn() {
    PanelTable table;
    table.add<Spy<Views>...>();
    registerScreens(table);
    App::dialog->table = table;
}
