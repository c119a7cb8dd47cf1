#pragma once

#include "base/Checked.h"
#include "db/RecordTypes.h"
#include "ui/Image.h"
#include "ui/View.h"

/// The picture behind every panel, faded from scene to scene.
class SplashScreen : public View {
public:
    SplashScreen();

    /// Runs `handler` once the picture is fully there; a later show() replaces it. No scene means the default one.
    void show(const Ref<SceneVO>& scene = {}, Callback<> handler = {}, bool hidden = true);
    void show(const QString& address, Callback<> handler = {}, bool hidden = true);
    const QString& address() const { return _mcPicture.skin(); }

private:
    void fadeIn();

    CONTROL(Image, _mcPicture, at(0, 0, width(), height()).faded(0).hidden());
    Callback<> pending;
    Lifetime loading;
};
