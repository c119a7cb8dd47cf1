/*
 * Shows full-screen panels, with or without a change of backdrop, and leads back to the previous
 * screen. open() goes through show(), which ends any unfinished entrance or exit before the panel
 * moves again.
 */
#include "core/ui/core/UIPanel.h"

#include "Config.h"
#include "core/global/PanelManager.h"
#include "core/global/SplashScreen.h"
#include "db/Records.h"
#include "routes/index.h"

void UIPanel::open(const Ref<SceneVO>& scene) {
    show();
    if (!scene)
        return onShowTween();
    // Waits beyond the right edge until the backdrop is there. The callback is tied to `entrance`,
    // so closing the panel meanwhile cancels it.
    setX(Config::STAGE_WIDTH);
    App::splash->show(scene, {entrance, [this] {
                                  if (!stage())
                                      return;
                                  setX(0);
                                  onShowTween();
                              }});
}

void UIPanel::show() {
    entrance.end();
    cancelClose();
    setX(0);
    App::dialog->show(*this, closeOther);
}

void UIPanel::close(const QString& type) {
    if (type == "close")
        return onBack();
    entrance.end();
    Panel::close(type);
}

void UIPanel::onBack() {
    // Copied first, so the screen and its follow-up belong together even if showing the screen
    // changes `back`.
    const WayBack way = back;
    App::dialog->showPanel(way.screen ? way.screen : Screen::of<GameFrontView>());
    way.then();
}

void UIPanel::onShowTween() {
    setX(Config::STAGE_WIDTH);
    tween(*this, transition, {.x = 0});
}

void UIPanel::onCloseTween(std::function<void()> done) {
    tween(*this, transition, {.x = -Config::STAGE_WIDTH, .onComplete = std::move(done)});
}
