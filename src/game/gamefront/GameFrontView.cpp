/*
 * Updates the hub's three parts, slides them in once the backdrop is ready, and slides them out
 * again. While the tutorial has a step here, init stops early; otherwise it goes on to the usual
 * notices and follows changes to the line-up. The event listeners and the waiting entrance all
 * hang on `showing`.
 */
#include "game/gamefront/GameFrontView.h"

#include "core/global/MyLogManager.h"
#include "core/global/SplashScreen.h"
#include "core/utils/Utils.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "routes/event.h"

void GameFrontView::init(const GameFrontArgs& args) {
    // Drops the listeners of an earlier init, which would otherwise be registered a second time
    // below.
    showing.end();
    _mcChar.update();
    _mcMenu.update();
    _mcArmy.updateArmy();
    _mcArmy.updateTech();
    open();

    // A guided player gets no reward tips, no event list and no line-up listeners; the one
    // listener added here presents the step again after an update.
    if (Guidance::initTask(*this)) {
        App::log->info("当前任务: " + App::db->passport->task);
        App::events->add(PassportEvent::STICKONLINE_UPDATE, showing, [this] { Guidance::initTask(*this); });
        return;
    }
    Utils::onShowRewardtips();
    if (args.init)
        App::dialog->showPanel<EventListView>();
    _mcMenu.setEventStatus();
    if (App::events->isDelay)
        Utils::setDelay(false);
    followLineUp();
}

void GameFrontView::followLineUp() {
    using namespace PassportEvent;
    for (const char* event : {STAGEFIGHTER_UPDATE, PLAYERHERO_UPDATE, LEVEL_UPDATE})
        App::events->add(event, showing, [this] { _mcArmy.updateArmy(); });
    for (const char* event : {TECH0_UPDATE, TECH1_UPDATE})
        App::events->add(event, showing, [this] { _mcArmy.updateTech(); });
}

void GameFrontView::onShowTween() {
    const std::array<Node*, 3> parts{&_mcChar, &_mcMenu, &_mcArmy};
    for (Node* part : parts) {
        // A tween left from an exit would go on moving the part away from the start values set
        // below.
        stopTweens(*part);
        part->setAutoAlpha(0);
    }
    _mcChar.setY(-360);
    _mcMenu.setY(360);
    App::splash->show(SceneEnum::COMMON_MAIN(), {showing, [this, parts] {
                                                     for (Node* part : parts)
                                                         tween(*part, transition, {.y = 0, .autoAlpha = 1});
                                                 }});
}

void GameFrontView::onCloseTween(std::function<void()> done) {
    showing.end();
    tween(_mcArmy, transition, {.autoAlpha = 0});
    tween(_mcMenu, transition, {.y = 720, .autoAlpha = 0});
    // The three tweens take equally long, so `done` needs to hang on just one of them.
    tween(_mcChar, transition, {.y = -720, .autoAlpha = 0, .onComplete = std::move(done)});
}
