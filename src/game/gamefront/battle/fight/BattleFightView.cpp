/*
 * Plays a fight record as a chain of timed steps, linked by callbacks. `init` opens the screen and
 * starts round 1; a round marches both sides in, walks through its attacks and marches them out,
 * while the third is a single charge. The steps of the fight hang on `playback`, so ending it
 * breaks the chain wherever it stands. A record that runs out of rounds, the final charge and the
 * skip button all meet in `finish`, which leads to the result screen.
 */
#include "game/gamefront/battle/fight/BattleFightView.h"

#include "anim/Timers.h"
#include "core/utils/Delay.h"
#include "game/Game.h"
#include "game/gamefront/battle/fight/FightRules.h"
#include "routes/common.h"

namespace {

constexpr int finalRound = 3;
constexpr int iconsPerSide = 6;
constexpr int vipToSkip = 3;

Records<PKHeroVO> withIcons(const Records<PKHeroVO>& fighters) {
    return std::vector(fighters.begin(), fighters.begin() + std::min(fighters.size(), iconsPerSide));
}

/// As on the field, the front column is nearer the middle and each lower row steps outwards.
void arrangeIcons(BattleFightUI::Icons& strip, double front, int outwards) {
    // Index 4 is row 1, column 1: on the left strip x = 290 - (250 + 20) = 20, on the right 270,
    // both at y = 46.
    strip.onRender([=](FighterIconView& icon, const Ref<PKHeroVO>& fighter, int index) {
        const int row = index % 3, column = index / 3;
        icon.setPos(front + outwards * (250 * column + 20 * row), 46 * row);
        icon.setDataSource(fighter);
    });
}

} // namespace

BattleFightView::BattleFightView() {
    arrangeIcons(_mcAttackIcon, 290, -1);
    arrangeIcons(_mcDefenseIcon, 0, 1);
    _btnReturn.onClick = [this] { skip(); };
}

void BattleFightView::init(const FightOrder& fightOrder) {
    if (!fightOrder.result)
        return;
    order = fightOrder;
    App::dialog->closeAll();
    App::sound->playMusic("battle");
    _mcBack.setAlpha(0);
    _tfInfo.setText({});
    side1.setFighters({});
    side2.setFighters({});
    _mcAttackIcon.setRows({});
    _mcDefenseIcon.setRows({});
    _mcReturn.setVisible(!order.showDialog || Config::dev == 1);
    open(battlefieldOf(order));

    Utils::setDelay(true);
    holdsEvents = true;
    startRound(1);
}

void BattleFightView::close(const QString& type) {
    // A logout closes the fight too, and wants silence.
    if (stage() && !isClosing() && App::db->passport)
        App::sound->playMusic("intro");
    BattleFightUI::close(type);
    abandon();
}

void BattleFightView::onShowTween() {
    tweenIn(_mcAttackIcon, "L");
    tweenIn(_mcDefenseIcon, "R");
    tweenIn(_tfInfo, "T");
    if (_mcReturn.visible())
        tweenIn(_mcReturn, "B");
}

void BattleFightView::onCloseTween(std::function<void()> done) {
    tweenOut(_mcAttackIcon, "L", transition, 0, std::move(done));
    tweenOut(_mcDefenseIcon, "R");
    tweenOut(_tfInfo, "T");
    if (_mcReturn.visible())
        tweenOut(_mcReturn, "B");
}

void BattleFightView::startRound(int number) {
    roundNumber = number;
    round = order.result->rounds.value(number - 1);
    if (!round)
        return finish();
    side1.setFighters(round->fighter1);
    side2.setFighters(round->fighter2);
    _mcAttackIcon.setRows(withIcons(round->fighter1));
    _mcDefenseIcon.setRows(withIcons(round->fighter2));

    // Side 1 drives the fight on, at once if it is empty, so it always moves last.
    if (number == finalRound) {
        _tfInfo.setText("最终战");
        side2.showEnter3();
        side1.showEnter3({playback, [this] { finalCharge(); }});
    } else {
        _tfInfo.setText(number == 1 ? "第一战" : "第二战");
        side2.showEnter();
        side1.showEnter({playback, [this, number] { number == 1 ? showTechnologies() : attackFrom(0, 0); }});
    }
}

void BattleFightView::showTechnologies() {
    const PKResultVO& record = *order.result;
    side1.showBuff();
    side2.showBuff();
    _mcBuff.showTechBuff({record.debuf1Dict(), record.buf1Dict()}, {record.debuf2Dict(), record.buf2Dict()},
                         {playback, [this] { attackFrom(0, 0); }});
}

// The loops only look for the next playable attack; its callback then calls this method again, one
// attack further on. With two attacks in thread 0, the call (0, 2) finds none there and goes on to
// (1, 0). `has` is asked only when an attack's turn comes, after the earlier blows.
void BattleFightView::attackFrom(int thread, int attack) {
    tween(_mcBack, 0.3, {.alpha = 0});
    for (; const auto blows = round->threads.value(thread); ++thread, attack = 0)
        for (; const auto next = blows->attacks.value(attack); ++attack)
            if (side(next->posx == 1).has(toInt(next->posy)))
                return playAttack(*next, {playback, [=, this] { attackFrom(thread, attack + 1); }});
    side2.showLeave();
    side1.showLeave({playback, [this] { startRound(roundNumber + 1); }});
}

void BattleFightView::playAttack(const PKAttackVO& attack, Callback<> done) {
    const bool fromLeft = attack.posx == 1;
    FighterEffect &attackers = side(fromLeft), &defenders = side(!fromLeft);
    const auto skill = skillNamed(attack.skillid);
    const bool super = attackKindOf(skill) == AttackKind::Super;

    // Rest comes first, so that the attacker's and the victims' own moves, given further down, are
    // the later ones.
    side1.restAll();
    side2.restAll();
    _mcSkill.gc();
    attackers.attack(toInt(attack.posy), skill, std::move(done));
    // The clip meets the blow: 0.3 s to the front spot and 0.2 s of lunge make 500 ms, and a
    // battle cry adds 1.3 s, which makes 1800. The id is copied because the timer outlives this
    // call.
    App::timer->doOnce(playback, "clip", super ? 1800 : 500, [this, fromLeft, id = attack.skillid] {
        _mcSkill.loadSkill(id, QPointF(fromLeft ? 830 : 450, 530));
    });
    defenders.field.lower();
    if (skill) {
        tween(_mcBack, 0.3, {.alpha = 0.6});
        // Lowered after the defenders' field, so that it ends up behind that too.
        _mcBack.lower();
    }
    for (const auto& hurt : attack.hurts) {
        if (!hurt || !defenders.has(toInt(hurt->posy)))
            continue;
        if (strikesAll(skill))
            defenders.allHurt(toInt(hurt->posy), hurt->point, skill);
        else
            defenders.hurt(toInt(hurt->posy), hurt->point, skill);
    }
    // The victims take the damage into the record on arrival, 0.3 s from now, so an earlier redraw
    // would still read the old numbers.
    redrawIconsAfter(super ? 1500 : 500);
}

void BattleFightView::finalCharge() {
    const bool leftWins = side1ReallyWon(order);
    _tfInfo.setText("决胜战");
    side(!leftWins).hurt3();
    redrawIconsAfter(500);
    side(leftWins).attack3({playback, [this] { finish(); }});
}

void BattleFightView::redrawIconsAfter(double milliseconds) {
    App::timer->doOnce(playback, "icons", milliseconds, [this] {
        _mcAttackIcon.refresh();
        _mcDefenseIcon.refresh();
    });
}

void BattleFightView::skip() {
    if (Config::dev != 1 && orZero(App::db->passport->vip) < vipToSkip)
        return App::dialog->alert("VIP3 及以上用户可以跳过历史战役");
    finish();
}

void BattleFightView::finish() {
    // Cancels the pending steps but leaves `playback` fit for new ones, such as the timer below.
    // No step of the fight can then lead here a second time.
    stopPlayback();
    stopTweens(_mcReturn);
    _mcReturn.setVisible(false);
    const auto battle = App::db->get<WarBattleVO>(order.result->warid);
    const bool firstWin = battle && order.result->winner == 1 && order.showDialog;
    App::timer->doOnce(playback, "end", 1000, [=, this] { firstWin ? tellAfterword(*battle) : handOver(); });
}

void BattleFightView::tellAfterword(const WarBattleVO& battle) {
    // The part after the first dot decides: "4.0" gives "0" and leads to the introduction, "4.2"
    // does not.
    const bool newWar = App::db->passport->currentwar.section(u'.', 1, 1) == u"0";
    const auto introduceWar = [this] {
        holdsEvents = false;
        App::dialog->showPanel<BattleIntroView>({{life, [this] { handOver(); }}});
    };
    App::dialog->showPanel<TaskDialogView>(
        {battle.afterword, {playback, [=, this] { newWar ? introduceWar() : handOver(); }}});
}

void BattleFightView::handOver() {
    const QString& warId = order.result->warid;
    if (!order.showDialog && !warId.isEmpty() && order.panel.is<BattleListView>())
        order.panel = Screen::of<BattleListView>({.warId = warId});
    // Given up before the next panel opens: if this view is closed from then on, `abandon` returns
    // early and the events stay held.
    holdsEvents = false;
    App::dialog->showPanel<BattleResultView>(order);
}

void BattleFightView::stopPlayback() {
    playback.end();
    tween(_mcBack, 0.3, {.alpha = 0});
    side1.gc();
    side2.gc();
    _mcBuff.gc();
    _mcSkill.stop();
}

// `close` and `gc` may both get here; the exchange lets only the first through, and neither once
// the events have been handed on.
void BattleFightView::abandon() {
    if (!std::exchange(holdsEvents, false))
        return;
    stopPlayback();
    Utils::setDelay(false);
}
