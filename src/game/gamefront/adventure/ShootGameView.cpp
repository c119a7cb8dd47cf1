/*
 * Plays a round of archery as a chain of states, from PickUp through Starting, Ready, Drawing and
 * Shot and back by resetGame(). Each pointer event counts only in the state that expects it, so a
 * release without a draw does nothing. The round waits for its caller twice: it becomes Ready when
 * the start is answered, and it is reset when the report is answered.
 */
#include "game/gamefront/adventure/ShootGameView.h"

#include "assets/AssetRegistry.h"
#include "game/Game.h"

#include <QLineF>

namespace {
constexpr double fullDraw = 62, swingTime = 0.5, flightTime = 0.25, reportDelay = 1000;
} // namespace

ShootGameView::ShootGameView() : burst(App::asset->sprite("GAME_SHOOT_SPEED_UI")) {
    name = "ShootGameView";
    _btnAction.onClick = [this] { pickUp(); };
    _mcBack.on(Pointer::Press, life, [this](const PointerEvent& event) {
        if (state == State::Ready)
            draw(fromStage(event.position));
    });
    _mcBack.on(Pointer::Move, life, [this](const PointerEvent& event) {
        if (state == State::Drawing)
            holdAt(fromStage(event.position));
    });
    _mcBack.on(Pointer::Release, life, [this] {
        if (state == State::Drawing)
            shoot();
    });
}

void ShootGameView::resetGame() {
    // Comes first, so an answer still awaited from the last round cannot call onStarted() in the
    // new one.
    shown.end();
    state = State::PickUp;
    _btnAction.setInput(true);
    tween(_btnAction, fade, {.autoAlpha = 1});
    tween(_mcShoot, fade, {.autoAlpha = 0});
    tween(_mcShootTip, fade, {.autoAlpha = 0});
    _mcTimeBox.setAutoAlpha(0);
    _mcRelease.setVisible(false);
    _mcBurst.removeChildren();
    _mcTarget.setScale(1);
    _mcBow._mcArrow.setVisible(true);
    // holdAt() takes the grip's position, not the corner's. Adding the grip's offset here puts the
    // corner exactly at `bowHome`.
    holdAt(bowHome + BowUI::grip);
    pullString(0);
}

void ShootGameView::pickUp() {
    if (state != State::PickUp)
        return;
    // Leaving PickUp at once keeps a second tap from starting the game twice while the answer is
    // awaited.
    state = State::Starting;
    startHandler({shown, [this] { onStarted(); }});
}

void ShootGameView::onStarted() {
    state = State::Ready;
    _btnAction.setInput(false);
    tween(_btnAction, fade, {.autoAlpha = 0});
    tween(_mcShoot, fade, {.autoAlpha = 1});
    tween(_mcShootTip, fade, {.autoAlpha = 1});
    App::sound->playSound("btn");
    updateHandler();
}

void ShootGameView::draw(QPointF pointer) {
    state = State::Drawing;
    tween(_mcShootTip, fade, {.autoAlpha = 0});
    tween(_mcTimeBox, fade, {.autoAlpha = 1});
    holdAt(pointer);
    _mcTime.setValue(1);
    swing(0);
}

// Keeps the gauge swinging between full and empty: swing(0) ends by calling swing(1), which ends
// by calling swing(0), until shoot() stops the tween. The string follows the gauge at each step.
void ShootGameView::swing(double to) {
    tween(_mcTime, swingTime,
          {.value = to,
           .ease = Ease::Linear,
           .onUpdate = [this] { pullString(_mcTime.value()); },
           .onComplete = [=, this] { swing(1 - to); }});
}

void ShootGameView::holdAt(QPointF grip) {
    const QPointF corner = grip - BowUI::grip;
    _mcShoot.setPos(corner.x(), corner.y());
    // QLineF counts angles counter-clockwise, hence the minus: a bullseye as far above the grip as
    // to its right gives 45 and a rotation of -45.
    _mcBow.setRotation(-QLineF(grip, bullseye).angle());
}

void ShootGameView::pullString(double share) {
    // At share 0 the string is straight; at 0.5 its middle lies 0.5 * 62 = 31 to the left of the
    // tips.
    const QPointF nock(BowUI::upperTip.x() - share * fullDraw, BowUI::grip.y());
    _mcBow._mcArrow.setX(nock.x());
    // The old lines must go first, or each step of the swing would add two more.
    _mcBow._mcString.clear();
    for (const QPointF tip : {BowUI::upperTip, BowUI::lowerTip})
        _mcBow._mcString.addLine(tip, nock, theme::parchment);
}

void ShootGameView::shoot() {
    state = State::Shot;
    // Without this the gauge would go on swinging and pull the string of a bow that has been
    // fired.
    stopTweens(_mcTime);
    tween(_mcTimeBox, fade, {.autoAlpha = 0});
    pullString(0);
    _mcBow._mcArrow.setVisible(false);
    App::sound->playSound("superskill");

    const QPointF grip = _mcShoot.pos() + BowUI::grip;
    _mcRelease.setVisible(true);
    _mcTrail.setAlpha(1);
    // The shot starts at the grip and takes the bow's rotation, which holdAt() has already turned
    // towards the bullseye.
    _speed.setPos(grip.x(), grip.y());
    _speed.setRotation(_mcBow.rotation());
    tween(_speed, flightTime,
          {.x = bullseye.x(), .y = bullseye.y(), .ease = Ease::Linear, .onComplete = [this] { onArrowLands(); }});
    // The report does not depend on how far the string was drawn: each shot that gets this far
    // reports Won.
    after("report", reportDelay, [this] { stopHandler(Won, {shown, [this] { resetGame(); }}); });
}

void ShootGameView::onArrowLands() {
    tween(_mcTrail, fade, {.alpha = 0});
    _mcTarget.setScale(0.75);
    tween(_mcTarget, 2 * fade, {.scale = 1, .ease = Ease::BackOut});
    // The burst clears its layer when it ends, so no finished clip stays on the target.
    _mcBurst.add<SpriteClip>({}, {burst}).onEnd = [this] { _mcBurst.removeChildren(); };
}
