#pragma once

#include "game/ui/gamefront/adventure/AdventureListUI.h"
#include "routes/adventure.h"

/// The hub 奇遇: a row of the modes that need no level or, with `level`, of those that do.
class AdventureView : public AdventureListUI {
public:
    explicit AdventureView(bool level = false);

    void init(const AdventureHubArgs& args);

protected:
    void showHub(const Ref<SceneVO>& scene, const AdventureHubArgs& position);
    /// Where a guided task's step on this hub has the row stand, if it has one.
    std::optional<double> scrollForTask();

private:
    void redraw();
};

/// The hub 征伐, to which the full-screen modes return.
class ActivityView : public AdventureView {
public:
    ActivityView();

    void init(const AdventureHubArgs& args);
};
