/*
 * Changes the backdrop picture and runs the caller's handler once it has faded in. A visible
 * picture first fades out, then show() runs again with `hidden` false to load the new one.
 */
#include "core/global/SplashScreen.h"

#include "Config.h"
#include "db/Records.h"
#include "db/enum/Enums.h"

SplashScreen::SplashScreen() : View(Config::STAGE_WIDTH, Config::STAGE_HEIGHT) {
    name = "SplashScreen";
}

void SplashScreen::show(const Ref<SceneVO>& scene, Callback<> handler, bool hidden) {
    const Ref<SceneVO> chosen = scene ? scene : SceneEnum::BATTLE_DEF();
    show(chosen ? chosen->getIcon() : address(), std::move(handler), hidden);
}

void SplashScreen::show(const QString& wanted, Callback<> handler, bool hidden) {
    pending = std::move(handler);
    // Stops an earlier picture's arrival from starting the fade.
    loading.end();
    if (wanted == address() && !_mcPicture.loading())
        return fadeIn();
    if (hidden && _mcPicture.visible()) {
        tween(_mcPicture, 0.1, {.autoAlpha = 0, .onComplete = [=, this] { show(wanted, pending, false); }});
        return;
    }
    stopTweens(_mcPicture);
    _mcPicture.setSkin(wanted);
    if (_mcPicture.loading())
        _mcPicture.onLoad.connect(loading, [this] { fadeIn(); });
    else
        fadeIn();
}

void SplashScreen::fadeIn() {
    // `pending` is emptied before the handler runs, so a handler that calls show() keeps its new
    // one.
    tween(_mcPicture, 0.3, {.autoAlpha = 1, .onComplete = [this] { std::exchange(pending, {})(); }});
}
