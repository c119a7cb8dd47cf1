/*
 * Plays a star map round as a chain of timed steps. Once the start is accepted, the pattern fades
 * in star by star, the time bar runs out, the player taps as many stars as were shown, and these
 * are judged one by one before the outcome is reported. `recalling` decides whether taps count,
 * `placed` holds them in order, and `missed` gathers the verdicts. resetGame leads back to the
 * start button.
 */
#include "game/gamefront/adventure/LineStarView.h"

#include "game/Game.h"

#include <cmath>

namespace {

constexpr double preciseWithin = 20, nearWithin = 50;
constexpr double starInterval = 0.3, judgingInterval = 1000, faintPattern = 0.3;
// Indexed by Verdict, so the order must follow that enum.
constexpr const char* verdictSounds[] = {"dead", "upgrade", "skillbox"};

Ref<MissionVO> nextMission() {
    const auto series = AdventureMissionEnum::STARGAZING();
    // The count of missions passed serves as the index of the next one. Past the last mission the
    // result is null, which beginRound takes as no round to play.
    return series->missions.value(toInt(numberIn(App::db->passport->adventuremission, series->id)));
}

/// A star starts hidden; the round fades it in.
void drawStar(StarCellUI& cell, QPointF point) {
    const auto tech = App::db->tech.value(0);
    cell.setPos(point.x(), point.y());
    cell._mcPic.setSkin(tech ? tech->getStar() : QString());
    // Frame and scale are put back because a reused cell may still show the verdict of the last
    // round.
    cell._mcPic.setIndex(LineStarView::Near);
    cell._mcPic.setScale(1);
    cell._mcPic.setAutoAlpha(0);
}

} // namespace

LineStarView::Verdict LineStarView::judge(QPointF placed, QPointF wanted) {
    // The offsets lose their fractions before the distance is taken, and both limits are
    // exclusive. Offsets of 12.9 and 16.9 count as 12 and 16, a distance of 20, which is Near; 30
    // and 40 give 50, a Miss.
    const double distance = std::hypot(std::trunc(placed.x() - wanted.x()), std::trunc(placed.y() - wanted.y()));
    return distance < preciseWithin ? Precise : distance < nearWithin ? Near : Miss;
}

LineStarView::LineStarView() {
    name = "LineStarView";
    _mcSamples.onRender(drawStar);
    _mcStars.onRender(drawStar);
    _btnAction.onClick = [this] {
        // Blocks a second start request while the first awaits its answer. resetGame, which also
        // follows a refusal, allows input again.
        _btnAction.setInput(false);
        startHandler({shown, [this] { beginRound(); }});
    };
    // The next round starts without asking the server for a new start.
    _btnNext.onClick = [this] { beginRound(); };
    _mcBack.on(Pointer::Click, life, [this](const PointerEvent& event) {
        if (recalling)
            place(fromStage(event.position));
    });
}

void LineStarView::resetGame() {
    shown.end();
    recalling = false;
    _btnAction.setInput(true);
    tween(_btnAction, fade, {.autoAlpha = 1});
    for (Node* part : std::initializer_list<Node*>{&_mcTimeBox, &_mcTip, &_btnNext, &_mcPattern})
        part->setAutoAlpha(0);
    _mcStars.setVisible(false);
}

void LineStarView::beginRound() {
    _btnNext.setInput(false);
    tween(_btnAction, fade, {.autoAlpha = 0});
    tween(_btnNext, fade, {.autoAlpha = 0});
    // This may call resetGame when the series is finished. It comes after the fades above so that
    // the reset's fade-in of the start button has the last word, and before the mission is looked
    // up.
    updateHandler();
    if (const auto mission = nextMission())
        showPattern(*mission);
}

void LineStarView::showPattern(const MissionVO& mission) {
    CheckedList<QPointF> pattern;
    for (const Value& star : mission.extra["stars"].items())
        pattern.push_back({orZero(star["x"].toNumber()), orZero(star["y"].toNumber())});
    placed = {};
    missed = false;
    _mcSamples.setRows(pattern);
    // One blank point per star of the pattern gives `place` a cell for each tap; the position is
    // set then.
    _mcStars.setRows(std::vector<QPointF>(pattern.size()));
    _mcStars.setVisible(false);
    _mcLine.clear();

    tween(_mcPattern, fade, {.autoAlpha = 1});
    // With 5 stars the last begins to fade in after 1.5 seconds and is done at 1.8, which is when
    // the line is drawn.
    for (int index = 0; index < pattern.size(); ++index)
        tween(_mcSamples.cell(index)->_mcPic, fade, {.autoAlpha = 1, .delay = starInterval * (index + 1)});
    after("line", 1000 * starInterval * (pattern.size() + 1), [this] { drawLine(); });
    tween(_mcTimeBox, fade, {.autoAlpha = 1});
    _mcTime.setValue(1);
    // The mission's time is in seconds and starts together with the first fade, so the stars'
    // appearance uses up part of it.
    tween(_mcTime, orZero(mission.extra["time"].toNumber()),
          {.value = 0, .ease = Ease::Linear, .onComplete = [this] { beginRecall(); }});
}

void LineStarView::drawLine() {
    const auto& pattern = _mcSamples.rows();
    for (int index = 1; index < pattern.size(); ++index)
        _mcLine.addLine(pattern[index - 1], pattern[index], theme::white);
}

void LineStarView::beginRecall() {
    // An empty pattern accepts no taps, as there would be no cell to place.
    recalling = _mcSamples.count() > 0;
    tween(_mcTip, fade, {.autoAlpha = 1});
    tween(_mcTimeBox, fade, {.autoAlpha = 0});
    tween(_mcPattern, fade, {.autoAlpha = 0});
    _mcStars.setVisible(true);
}

void LineStarView::place(QPointF point) {
    // The number of stars placed so far is the index of the next cell. The tap that fills the last
    // one ends `recalling`, so no later tap can run past the end.
    StarCellUI& cell = *_mcStars.cell(placed.size());
    cell.setPos(point.x(), point.y());
    tween(cell._mcPic, fade, {.autoAlpha = 1});
    placed.push_back(point);
    recalling = placed.size() < _mcSamples.count();
    if (!recalling)
        after("judge", judgingInterval, [this] { judgeStar(0); });
}

void LineStarView::judgeStar(int index) {
    if (!placed.has(index))
        return finishRound();
    if (index == 0)
        tween(_mcPattern, fade, {.autoAlpha = faintPattern});
    const Verdict verdict = judge(placed[index], _mcSamples.rows()[index]);
    // A single Miss loses the round, though the remaining stars are still judged and shown. Near
    // is good enough to win.
    missed |= verdict == Miss;
    Clip& star = _mcStars.cell(index)->_mcPic;
    star.setIndex(verdict);
    star.setScale(2);
    tween(star, 2 * fade, {.scale = 1});
    App::sound->playSound(verdictSounds[verdict]);
    after("judge", judgingInterval, [=, this] { judgeStar(index + 1); });
}

void LineStarView::finishRound() {
    if (missed) {
        // The message appears at once, but the game is reset only when the server has answered.
        stopHandler(Lost, {shown, [this] { resetGame(); }});
        return App::dialog->alert("当前星图演算失败。");
    }
    // The button for the next round is offered after the answer, so a new round cannot begin
    // before this one is recorded as answered.
    stopHandler(Won, {shown, [this] {
                          tween(_mcTip, fade, {.autoAlpha = 0});
                          tween(_btnNext, fade, {.autoAlpha = 1});
                          _btnNext.setInput(true);
                      }});
}
