/*
 * Runs the screen on which players attack a shared boss and roll dice for a higher damage
 * multiplier. checkWindow decides from the time whether the screen offers the attack, counts down
 * to it or shows neither, and it sets itself to run again when that changes. Server events redraw
 * the board, the boss and its life separately. The player's own entry on the board supplies the
 * cooldown, the stored multiplier and the number of rolls used.
 */
#include "game/gamefront/adventure/WorldBossView.h"

#include "core/utils/Progress.h"
#include "core/utils/RewardNotices.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/Contests.h"
#include "game/common/Guidance.h"

namespace {

constexpr int bestRoll = 6;
// Serves both as the share of life at which the boss counts as dying and as the least that the
// life bar shows.
constexpr double dyingShare = 0.1;

// Falls back to the first boss in the table when the server's stage matches no record. The result
// can still be null, which bossFighter checks for.
Ref<WorldBossVO> currentBoss() {
    const auto named = App::db->get<WorldBossVO>(App::db->server->worldbossstage);
    return named ? named : App::db->worldboss.value(0);
}

Ref<WorldBossElementVO> bossFighter() {
    const auto boss = currentBoss();
    return boss ? boss->fighters.value(0) : nullptr;
}

Ref<RoomMemberVO> ownEntry() {
    return App::db->server->getWorldbossboard(App::db->passport->id);
}

} // namespace

WorldBossView::WorldBossView() {
    const auto campaign = CampaignEnum::WORLDBOSS();
    back = {Screen::of<ActivityView>()};
    _tfM2.setNumber(campaign->clearcd);
    _tfHurtM2.setNumber(campaign->cast);
    _btnRule.onClick = [campaign] { App::dialog->showPanel<QualifierRuleView>({campaign->getRule()}, false); };
    _btnAction.onClick = [this] { onBtnAction(); };
    _btnHurt.onClick = [this] { onBtnHurt(); };
    _btnClearTime.onClick = [] { App::action->worldboss.clearcd(); };
}

void WorldBossView::init() {
    using namespace ServerEvent;
    open(SceneEnum::BATTLE_SKY());
    // Cleared before showLife, which leaves this text alone while the boss's life is unknown; an
    // old loss would stay on show.
    _tfLessLife.setText({});
    checkWindow();
    showBoard();
    showBoss();
    showLife();
    listen(CAMPAIGN_UPDATE, [this] { checkWindow(); });
    listen({WORLDBOSSBOARD_UPDATE, WORLDBOSSRESULT_UPDATE}, [this] { showBoard(); });
    listen(WORLDBOSSSTAGE_UPDATE, [this] { showBoss(); });
    listen(WORLDBOSSTROOP_UPDATE, [this] { showLife(); });
    Guidance::initTask(*this);
}

// Timers from the previous state are cancelled first, so that a late countdown or dice step can't
// change the new one. The cooldown is left running, since it depends on the player's entry and not
// on the window.
void WorldBossView::checkWindow() {
    for (const char* timer : {"window", "countdown", "dice"})
        cancel(timer);
    // The sign carries the state: above zero is the time for which the attack stays open, below
    // zero the time until it opens, and zero means that neither is shown.
    const double window = Contests::isRunning(CampaignEnum::WORLDBOSS()) ? Utils::isWorldBossStart() : 0;
    _tfDown.setVisible(window < 0);
    _mcDown.setVisible(window < 0);
    _btnAction.setVisible(window > 0);
    _mcAction.setVisible(window > 0);
    _mcBoxHurt.setVisible(window > 0);
    _mcHurtBox.setVisible(false);
    if (window > 0) {
        after("window", window, [this] { checkWindow(); });
        // showMultiplier can only raise this index, so it has to be put back to 1 before the
        // stored multiplier is read for a new window.
        _mcHurt.setIndex(1);
        showMultiplier(1);
    } else if (window < 0) {
        tickCountdown();
    }
}

// Time is read afresh on each tick. Once the window is no longer ahead, checkWindow takes over the
// display and the empty return ends the countdown.
void WorldBossView::tickCountdown() {
    countdown("countdown", [this]() -> std::optional<double> {
        const double window = Utils::isWorldBossStart();
        if (window >= 0) {
            checkWindow();
            return {};
        }
        _tfDown.setText(TimeUtils::getCountdownTimeToString(-window));
        return -window;
    });
}

void WorldBossView::showBoss() {
    const auto fighter = bossFighter();
    _mcBoss.setDataSource(fighter ? fighter->hero : nullptr);
    _mcImg.setSkin(fighter ? currentBoss()->getIcon() : QString());
}

// A life of zero or a missing fighter counts as unknown and shows a full bar with no loss. With
// 1000 troops at the start, a life of 300 fills 0.3 of the bar; a life of 50 gives 0.05, which
// marks the boss as dying while the bar stays at 0.1.
void WorldBossView::showLife() {
    const double life = App::db->server->worldbosstroop;
    const auto fighter = bossFighter();
    const bool known = isNonZero(life) && fighter;
    const double share = known ? life / fighter->troop : 1;
    const bool dying = share <= dyingShare;
    _mcLife.setValue(std::max(share, dyingShare));
    _tfBossDeath.setVisible(dying);
    dying ? App::effect->flash(_mcLifeEffect, 1, 0.5) : App::effect->flash(_mcLifeEffect);
    if (known)
        showLoss(life);
}

void WorldBossView::showLoss(double life) {
    // The exchange stores the new life and yields the old one in a single step. Going from 1000 to
    // 940 shows -60. The first known life is compared with 0, so it gives a gain and no text, as
    // does a new boss with more life.
    const double change = life - std::exchange(lastLife, life);
    _tfLessLife.setText(change < 0 ? toText(change) : QString());
    if (change >= 0)
        return;
    // The last tween left the text moved up and transparent, so both are set back before the next
    // one.
    _tfLessLife.setY(lossY);
    _tfLessLife.setAlpha(1);
    tween(_tfLessLife, 1.5, {.y = lossY - 100, .alpha = 0});
}

// The cooldown is part of the player's entry on the board, so each change of the board starts its
// countdown anew.
void WorldBossView::showBoard() {
    _mcRank.setDataSource(CampaignEnum::WORLDBOSS());
    tickCooldown();
}

void WorldBossView::tickCooldown() {
    countdown("cooldown", [this]() -> std::optional<double> {
        const auto own = ownEntry();
        const double until = own ? Contests::secondsUntil(own->attackcdtime) : 0;
        // The same whole number decides the state and is shown, so the text never reads 0. Without
        // an entry there is no cooldown.
        const bool cooling = toInt(until) > 0;
        _tfCountdown.setText(cooling ? toText(toInt(until)) : QString());
        _mcCountdown.setVisible(cooling);
        _btnClearTime.setVisible(cooling);
        _mcBox.setVisible(cooling);
        if (cooling)
            return until * 1000;
        return {};
    });
}

void WorldBossView::onBtnAction() {
    const auto play = [](const Value& answer) { Contests::playFight(answer, Screen::of<WorldBossView>()); };
    Utils::forgetObtainedItems();
    App::action->worldboss.attack({shown, play});
}

void WorldBossView::onBtnHurt() {
    const int roll = App::random->between(1, bestRoll);
    App::action->worldboss.cast(roll, {shown, [this, roll] { rollDice(roll); }});
}

// Plays the dice for 5000, rests on the rolled face for 500 and then applies the roll. Both waits
// share the name "dice", so checkWindow can cancel whichever is pending. The button stays hidden
// meanwhile, so no second roll can start from it.
void WorldBossView::rollDice(int roll) {
    _btnHurt.setVisible(false);
    _mcHurtValue.setVisible(true);
    _mcHurtValue.setIndex(0);
    _mcHurtValue.play();
    after("dice", 5000, [this, roll] {
        _mcHurtValue.stop();
        // The faces count from 0, so a roll of 4 shows index 3; the multiplier's own index equals
        // its value.
        _mcHurtValue.setIndex(roll - 1);
        after("dice", 500, [this, roll] { showMultiplier(roll); });
    });
}

// Also called with 1 by checkWindow, to restore the state without a roll; a 1 therefore gives way
// to the rate stored in the player's entry. A lower roll doesn't reduce the multiplier on show:
// with 4 showing, a roll of 2 leaves 4. The roll button goes away once the value is the best one.
void WorldBossView::showMultiplier(int roll) {
    const auto own = ownEntry();
    const int value = roll == 1 && own && isNonZero(own->castrate) ? toInt(own->castrate) : roll;
    _mcHurt.setIndex(std::max(value, _mcHurt.index()));
    _btnHurt.setVisible(value != bestRoll);
    _mcHurtValue.stop();
    _mcHurtValue.setVisible(false);

    const auto vip = playerVip();
    const int free = vip ? toInt(vip->worldbosscast) : 0;
    // With 3 free rolls and 1 used the text reads 2/3. Rolls beyond the free ones are held at 0,
    // and at 0 the price box appears.
    const int left = std::max(0, free - (own ? toInt(own->castamount) : 0));
    _tfHurtTimes.setText(toText(left) + u'/' + toText(free));
    _mcHurtBox.setVisible(left == 0);
}
