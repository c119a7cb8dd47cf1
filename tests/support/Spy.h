#pragma once

#include "core/global/PanelManager.h"
#include "core/ui/core/UIPanelPop.h"
#include "utils/test/Screens.h"

/// Stands in for a screen that has not been shown yet, and notes what it is opened with.
template <class Target>
struct Spy : UIPanelPop {
    std::optional<ArgsOf<Target>> args;

    void init(const ArgsOf<Target>& given = {}) { args = given; }
    /// What it was opened with since the last call.
    static std::optional<ArgsOf<Target>> take() {
        return std::exchange(App::dialog->getPanel<Spy>().args, std::nullopt);
    }
};

template <class Target>
struct Route<Spy<Target>> : Route<Target> {};

template <class... Targets>
void spyOn() {
    PanelTable table;
    table.add<Spy<Targets>...>();
    registerScreens(table);
    App::dialog->table = table;
}
