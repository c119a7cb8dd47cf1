/*
 * Moves one side's fighters about: marching in, standing by, stepping forward to strike or be
 * struck, and leaving. Places follow from a fighter's index, and the tweens to them go through
 * `move`. The attack or hurt itself is left to the fighter's view, once it has arrived. A group
 * movement reports to its `done` through the last fighter, or at once if the side is empty, which
 * keeps the fight going.
 */
#include "game/gamefront/battle/fight/FighterEffect.h"

#include "display/Runtime.h"
#include "game/Game.h"

#include <algorithm>

namespace {

constexpr int rows = 3;
constexpr double stepTime = 0.3;
constexpr double killingBlow = 1'000'000'000;
constexpr QPointF frontSpot(80, 100);

// Three rows to a column, each row 50 further back and 120 lower. At entry, index 4 is row 1,
// column 1: x = 100 - 200 - 50 = -150, y = 120.
QPointF inFormation(int index, double front, double depth) {
    const int row = index % rows, column = index / rows;
    return {front - depth * column - 50 * row, 120.0 * row};
}
QPointF offField(int index) {
    return {-500, 120.0 * (index % rows)};
}
QPointF entryPlace(int index) {
    return inFormation(index, 100, 200);
}
QPointF standbyPlace(int index) {
    return inFormation(index, -100, 180);
}

QPointF offFinalLine(int) {
    return {-500, 120};
}
QPointF finalLine(int index) {
    return {100.0 - 200 * index, 120};
}
QPointF chargeEnd(int index) {
    return {800.0 - 200 * index, 120};
}
QPointF finalBlowSpot(int index) {
    return {200.0 - 100 * index, 120};
}

} // namespace

void FighterEffect::setFighters(const Records<PKHeroVO>& entries) {
    // Ended before the views are removed, since its frame step goes through `fighters`.
    spreading.end();
    field.removeChildren();
    fighters = {};
    // Fallen entries get a view too, a hidden one, so an index stays equal to the record's slot
    // less one.
    for (const auto& entry : entries) {
        auto& fighter = field.add<BattleFighterView>();
        fighter.name = QString::number(fighters.size());
        fighter.setSide(left);
        fighter.setDataSource(entry);
        fighters.push_back(&fighter);
    }
}

void FighterEffect::showEnter(Callback<> done) {
    // Raised row by row, for five fighters 0, 3, 1, 4, 2, so a lower row covers the one above it.
    for (int row = 0; row < rows; ++row)
        for (int index = row; index < fighters.size(); index += rows)
            fighters[index]->raise();
    marchIn(offField, entryPlace, done);
}

void FighterEffect::showLeave(Callback<> done) {
    moveAll(offField, stepTime, {.alpha = 0}, done);
}

void FighterEffect::showBuff() {
    for (BattleFighterView* fighter : fighters)
        fighter->showBuffs();
    spreadBuffLines();
    // After the frame's tweens, which move the fighters.
    Runtime::current().onFrame.connect(spreading, [this] {
        spreadBuffLines();
        if (std::ranges::none_of(fighters, &BattleFighterView::showsBuff))
            spreading.end();
    });
}

// Each call starts afresh from where the fighters stand, so shifts do not add up from frame to
// frame.
void FighterEffect::spreadBuffLines() {
    constexpr double gap = 4;
    struct Line {
        BattleFighterView* fighter;
        QRectF box;
    };
    std::vector<Line> lines;
    for (BattleFighterView* fighter : fighters)
        if (fighter->showsBuff()) {
            QRectF box = fighter->buffLine();
            const double half = box.width() / 2;
            // The clamp needs a line no wider than the stage; otherwise its lower bound would
            // exceed the upper.
            box.moveCenter({std::clamp(fighter->standsAt(), half, Config::STAGE_WIDTH - half), box.center().y()});
            lines.push_back({fighter, box});
        }
    std::ranges::stable_sort(lines, {}, [](const Line& line) { return line.box.center().x(); });
    const auto level = [](const QRectF& a, const QRectF& b) { return a.top() < b.bottom() && b.top() < a.bottom(); };
    // Rightwards past the lines before, then back from the right edge past those after.
    for (auto it = lines.begin(); it != lines.end(); ++it)
        for (auto before = lines.begin(); before != it; ++before)
            if (level(it->box, before->box))
                it->box.moveLeft(std::max(it->box.left(), before->box.right() + gap));
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        it->box.moveRight(std::min(it->box.right(), double(Config::STAGE_WIDTH)));
        for (auto after = lines.rbegin(); after != it; ++after)
            if (level(it->box, after->box))
                it->box.moveRight(std::min(it->box.right(), after->box.left() - gap));
    }
    for (const Line& line : lines)
        line.fighter->placeBuffLine(line.box.center().x());
}

void FighterEffect::restAll() {
    moveAll(standbyPlace, stepTime, {});
}

// Slots count from 1 and are not checked here; `attackFrom` asks `has` first.
void FighterEffect::attack(int slot, const Ref<SkillVO>& skill, Callback<> done) {
    BattleFighterView* attacker = fighters[slot - 1];
    move(slot - 1, frontSpot, stepTime, {.onComplete = [=] { attacker->showAttack(skill, done); }});
}

void FighterEffect::hurt(int slot, double damage, const Ref<SkillVO>& skill) {
    strike(slot - 1, frontSpot, damage, skill);
}

void FighterEffect::allHurt(int slot, double damage, const Ref<SkillVO>& skill) {
    strike(slot - 1, entryPlace(slot - 1), damage, skill);
}

void FighterEffect::showEnter3(Callback<> done) {
    marchIn(offFinalLine, finalLine, done);
}

void FighterEffect::attack3(Callback<> done) {
    moveAll(chargeEnd, 1, {.ease = Ease::Linear}, done);
}

void FighterEffect::hurt3() {
    for (int index = 0; BattleFighterView * victim : fighters) {
        // `showHurt` cuts the blow to the troop that is left, and without a skill no battle cry is
        // waited for.
        const auto fall = [victim] { victim->showHurt(killingBlow, {}); };
        move(index, finalBlowSpot(index), 0.2, {.delay = 0.2 * index, .onComplete = fall});
        ++index;
    }
}

void FighterEffect::gc() {
    for (BattleFighterView* fighter : fighters) {
        // Whatever it was about to do, sounds included, is off.
        fighter->shown.end();
        // `spreading` needs no end here: once hidden by `gc`, the views show no buff, and the
        // frame step ends itself.
        fighter->tween(*fighter, stepTime, {.alpha = 0, .onComplete = [fighter] { fighter->gc(); }});
    }
}

void FighterEffect::move(int index, QPointF place, double seconds, Tween how) {
    how.x = place.x();
    how.y = place.y();
    // Full opacity unless the caller asks for less; `marchIn`, which starts from 0, relies on it.
    how.alpha = how.alpha.value_or(1);
    fighters[index]->tween(*fighters[index], seconds, std::move(how));
}

void FighterEffect::moveAll(QPointF (*placeOf)(int), double seconds, const Tween& how, Callback<> done) {
    if (fighters.empty())
        return done();
    for (int index = 0; index < fighters.size(); ++index) {
        Tween own = how;
        // All start together and take equally long, so the last one's end stands for the group's.
        if (index == fighters.size() - 1)
            own.onComplete = done;
        move(index, placeOf(index), seconds, std::move(own));
    }
}

void FighterEffect::marchIn(QPointF (*from)(int), QPointF (*to)(int), Callback<> done) {
    if (fighters.empty())
        return done();
    for (int index = 0; index < fighters.size(); ++index) {
        const bool last = index == fighters.size() - 1;
        fighters[index]->setPos(from(index).x(), from(index).y());
        fighters[index]->setAlpha(0);
        // The last has the longest delay: a sixth fighter sets off after 2 s and arrives at 2.3,
        // when `done` may run.
        move(index, to(index), stepTime, {.delay = 1 + 0.2 * index, .onComplete = last ? done : Callback<>()});
    }
}

void FighterEffect::strike(int index, QPointF place, double damage, const Ref<SkillVO>& skill) {
    BattleFighterView* victim = fighters[index];
    move(index, place, stepTime, {.onComplete = [=] { victim->showHurt(damage, skill); }});
}
