/*
 * Animates one fighter's attack, hurt, fall and buff lines, and keeps the record in step: a hurt
 * lowers the troop, and a buff is taken off as it is shown. An attack is a lunge of the picture,
 * preceded by the battle cry if the skill is super, and its `done` travels through to the end of
 * the way back. A victim's reaction is timed to the attacker's lunge by fixed delays, not by a
 * signal between the two.
 */
#include "game/gamefront/battle/fight/BattleFighterView.h"

#include "anim/Timers.h"
#include "game/Game.h"
#include "game/gamefront/battle/fight/FightRules.h"

#include <algorithm>
#include <cmath>

namespace {

/// The seconds that a super skill's battle cry takes, before its blow falls.
constexpr double cryTime = 1.3;

} // namespace

void BattleFighterView::setSide(bool left) {
    onLeft = left;
    for (Node* text : std::initializer_list<Node*>{&_tfHurt, &_tfWord, &_mcBuff})
        text->setScale(left ? 1 : -1, 1);
}

void BattleFighterView::setDataSource(const Ref<PKHeroVO>& fighter) {
    entry = fighter;
    setVisible(isStanding(entry));
    const auto character = visible() ? characterOf(*entry) : nullptr;
    if (!character)
        return;
    const QPointF offset(orZero(character->picX), orZero(character->picY));
    _mcHead.setSkin(character->getPic());
    _mcHead.setOffset(offset.x(), offset.y());
    afterimages.borrow(character->getPic(), offset);
    _tfWord.setText(character->skillword);
    tween(_tfLight, 0.3, {.alpha = 1});
}

void BattleFighterView::showAttack(const Ref<SkillVO>& skill, Callback<> done) {
    // A late shake would take the picture over, and the fight would never hear that the attack has ended.
    cancel("reaction");
    switch (attackKindOf(skill)) {
    case AttackKind::Normal:
        App::sound->playSound("attack");
        return lunge(300, done, [this] { afterimages.leaveTrail(); });
    case AttackKind::Skill:
        App::sound->playSound("skill");
        afterimages.dart(strikesAll(skill));
        return lunge(50, done);
    case AttackKind::Super:
        afterimages.gatherAndStrike(strikesAll(skill));
        return showWord([this, done] {
            App::sound->playSound("superskill");
            lunge(100, done);
        });
    }
}

// Slides in for 0.5 s, holds for 0.3 and leaves in 0.5: together the 1.3 s of `cryTime`, for which
// the victim waits. Change one and the other must follow.
void BattleFighterView::showWord(std::function<void()> then) {
    const auto leave = [this, then] { tween(_tfWord, 0.5, {.x = 200, .alpha = 0, .delay = 0.3, .onComplete = then}); };
    _tfWord.setX(-200);
    _tfWord.setAlpha(0);
    tween(_tfWord, 0.5, {.x = 0, .alpha = 1, .onComplete = leave});
}

// 0.2 s out, 0.5 s of waiting and 0.3 s back, so `done` comes after one second.
void BattleFighterView::lunge(double reach, Callback<> done, std::function<void()> everyFrame) {
    const auto comeBack = [=, this] {
        tween(_mcHead, 0.3, {.x = 0, .delay = 0.5, .onUpdate = everyFrame, .onComplete = done});
    };
    tween(_mcHead, 0.2, {.x = reach, .onUpdate = everyFrame, .onComplete = comeBack});
}

void BattleFighterView::showHurt(double damage, const Ref<SkillVO>& skill) {
    if (!isStanding(entry))
        return setVisible(false);
    const double whole = damage > 0 ? std::trunc(damage) : 0;
    // The damage shown is what the troop really loses: with 120 left, a blow of 500.7 is cut to
    // 500, leaves 0 and shows 120. Negative damage counts as 0.
    const double remaining = std::max(0.0, std::trunc(entry->troop - whole));
    const double wait = attackKindOf(skill) == AttackKind::Super ? cryTime : 0;
    showDamage(entry->troop - remaining, wait);
    entry->troop = remaining;
    if (remaining == 0)
        App::sound->playSound("dead");
    // That is 1500 ms for a super skill and 200 otherwise, when the attacker's lunge is at its
    // furthest.
    after("reaction", (wait + 0.2) * 1000, [this, remaining] { remaining == 0 ? die() : shake(); });
}

void BattleFighterView::showDamage(double points, double delay) {
    const auto leave = [this] { tween(_tfHurt, 0.3, {.y = -420, .alpha = 0, .delay = 0.4}); };
    _tfHurt.setText(u'-' + toText(points));
    _tfHurt.setY(-220);
    _tfHurt.setAlpha(0);
    tween(_tfHurt, 0.3, {.y = -320, .alpha = 1, .delay = delay, .onComplete = leave});
}

// Steps 0 to 4 swing between 55 and 45, and step 5 brings the picture back to 0.
void BattleFighterView::shake(int step) {
    if (step == 5)
        return tween(_mcHead, 0.1, {.x = 0});
    tween(_mcHead, 0.05, {.x = step % 2 ? 45 : 55, .onComplete = [this, step] { shake(step + 1); }});
}

void BattleFighterView::die() {
    // The spin has no end of its own and runs until `shown` is ended.
    App::timer->doFrameLoop(shown, "spin", 1, [this] { _mcHead.setRotation(_mcHead.rotation() + 60); });
    tween(_mcHead, 1, {.x = -300, .y = -1000});
    tween(_tfLight, 0.3, {.alpha = 0});
}

void BattleFighterView::showBuffs() {
    Ref<SkillVO> skill;
    // Names that match no skill are dropped, up to the first that does. The method calls itself
    // when that line has gone, so one line follows another until the list is empty.
    while (!skill && entry && !entry->bufs.empty()) {
        skill = skillNamed(entry->bufs.front());
        entry->bufs.removeAt(0);
    }
    buffing = bool(skill);
    if (!skill)
        return tween(_mcBuff, 0.2, {.y = -260, .alpha = 0});

    const auto leave = [this] {
        tween(_mcBuff, 0.1, {.y = -260, .alpha = 0, .delay = 0.6, .onComplete = [this] { showBuffs(); }});
    };
    _mcAttr.setSkin(skill->enhance ? skill->enhance->getIcon() : QString());
    _tfBuffName.setText(skill->name);
    _mcBuff.setY(-200);
    _mcBuff.setAlpha(0);
    tween(_mcBuff, 0.2, {.y = -230, .alpha = 1, .onComplete = leave});
}

const Node* BattleFighterView::screen() const {
    return parent() ? parent()->parent() : nullptr;
}

QRectF BattleFighterView::buffLine() const {
    return screen() ? _mcBuff.boundsIn(*screen()) : QRectF();
}

double BattleFighterView::standsAt() const {
    return screen() ? screen()->fromStage(toStage().map(QPointF())).x() : 0;
}

// Goes by way of the stage, because the fighter's own x is mirrored on the right side and shifts
// as it moves.
void BattleFighterView::placeBuffLine(double centre) {
    if (!screen())
        return;
    const QPointF onStage = screen()->toStage().map(QPointF(centre, buffLine().center().y()));
    _mcBuff.setX(fromStage(onStage).x() - _mcBuff.width() / 2);
}

void BattleFighterView::gc() {
    shown.end();
    afterimages.clear();
    setVisible(false);
}
