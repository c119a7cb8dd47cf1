#pragma once

#include "core/ui/core/Panel.h"
#include "db/RecordTypes.h"
#include "routes/Route.h"

/// A full-screen panel: it slides in from the right and out to the left.
class UIPanel : public Panel {
public:
    /// The close button runs onBack(); anything else makes the panel leave.
    void close(const QString& type = {}) override;

protected:
    /// Shows the panel with its entrance. Given a scene, the backdrop changes to it first.
    void open(const Ref<SceneVO>& scene = {});
    /// Shows the panel where it belongs, without an entrance.
    void show();

    /// Shows the screen to return to, which closes this one: `back`, or else the main screen.
    virtual void onBack();
    virtual void onShowTween();
    void onCloseTween(std::function<void()> done) override;

    WayBack back;

private:
    Lifetime entrance;
};
