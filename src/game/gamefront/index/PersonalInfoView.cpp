/*
 * Shows the player's card with amounts, stamina and tokens. init() opens it, fills it once through
 * showMessage and hands onTimeEvent to a countdown, which refreshes the refill times.
 */
#include "game/gamefront/index/PersonalInfoView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/PlayerFigures.h"
#include "routes/battle.h"
#include "routes/skill.h"

namespace {

// The caps serve the "n/cap" texts, the refill times and the end of the countdown alike, so a
// change here reaches all three.
constexpr int staminaCap = 30, staminaPerHour = 2;
constexpr int tokenCap = 10, tokensPerHour = 1;
constexpr int fragmentLevel = 10;

void showAmount(BitmapText& digits, Node& wan, double value) {
    const ShortAmount amount = NumberToMillion(value);
    digits.setText(amount.digits);
    wan.setVisible(amount.wan);
    // The suffix picture follows the digits, so it is placed after their text is set.
    wan.setX(digits.x() + digits.width());
}

} // namespace

PersonalInfoView::PersonalInfoView() {
    _btnOk.onClick = [this] { close(); };
    _btnWar.onClick = [this] {
        App::dialog->showPanel<BattleListView>();
        close();
    };
    _btnPieceSkill.onClick = [this] {
        App::dialog->showPanel<SkillPieceListView>();
        close();
    };
}

void PersonalInfoView::init() {
    open();
    // Needs a passport to be present; only onTimeEvent copes with its absence.
    showMessage(*App::db->passport);
    countdown("countdown", [this] { return onTimeEvent(); });
}

void PersonalInfoView::showMessage(const PassportVO& player) {
    // The first stage fighter lends the portrait. If there is no such hero or no template, the
    // picture is left empty.
    const auto leader = player.getPlayerhero(player.stagefighter.value(0).text());
    const auto record = leader ? leader->templateDict() : nullptr;
    _imgPic.setSkin(record ? record->getIcon() : QString());
    _tfName.setText(player.name);
    _tfLv.setNumber(player.level);
    _tfLvNumber.setNumber(player.vip);
    _mcExpProgress.setValue(countExpValue(player.exp));
    _tfExp.setText(countExpStr(player.exp));

    _tfgold.setNumber(player.m2);
    showAmount(_tfcopper, _imgCopper, player.m1);
    _tftoken.setNumber(player.token);
    _tftoken1.setNumber(ladderFightsLeft(player));
    _tfqualifier.setNumber(player.qualifierscore);
    showAmount(_tfwar, _imgwar, player.score);

    _tfpower.setText(QString("%1/%2").arg(toInt(player.action)).arg(staminaCap));
    _tftoken2.setText(QString("%1/%2").arg(toInt(player.token)).arg(tokenCap));
    _btnWar.setVisible(player.action > 0);
    _btnPieceSkill.setVisible(player.token > 0);
    // Tokens make the button visible, but below level 10 it stays disabled.
    _btnPieceSkill.setDisabled(player.level < fragmentLevel);
}

std::optional<double> PersonalInfoView::onTimeEvent() {
    const auto player = App::db->passport;
    if (!player)
        return {};
    // One reading of the clock serves both refills and the wait below, so they cannot fall on
    // different sides of an hour.
    const QTime now = TimeUtils::localNow().time();
    const Refill stamina = refillOf(player->action, staminaCap, staminaPerHour, now);
    const Refill tokens = refillOf(player->token, tokenCap, tokensPerHour, now);
    _tftime1.setText(stamina.next);
    _tftime2.setText(stamina.full);
    _tftime3.setText(tokens.next);
    _tftime4.setText(tokens.full);
    // With both at or above their caps nothing is left to wait for, and the empty result says so.
    if (player->action >= staminaCap && player->token >= tokenCap)
        return {};
    // Waits for the next full clock hour: at 14:20 the remainder is 1,200,000 ms, leaving
    // 2,400,000. Exactly on the hour it gives a whole hour, never 0.
    return TimeUtils::HOUR - now.msecsSinceStartOfDay() % qint64(TimeUtils::HOUR);
}
