/*
 * Shows one arena seat and carries a challenge for it through. init() loads the rewards and the
 * holder, challenge() deals with a cooldown, asks for confirmation and sends the attack, and
 * onAttackComplete() has the answer played. The seat's id and holder are kept from init() for
 * these later steps.
 */
#include "game/gamefront/adventure/PlayerInfoView.h"

#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/Contests.h"
#include "game/common/Rivals.h"
#include "routes/hero.h"

PlayerInfoView::PlayerInfoView() {
    _mcItems.onRender([](SeatRewardUI& cell, const Ref<CampaignRewardVO>& reward) {
        cell._mcInfo.setDataSource(reward->item);
        cell._mcInfo.showAmount(reward->value);
    });
    _btnHero.onClick = [this] {
        // A vacant seat has no holder whose heroes could be shown.
        if (holder)
            App::dialog->showPanel<HeroShipInfoView>({.passport = holder});
    };
    _btnAction.onClick = [this] { challenge(); };
}

void PlayerInfoView::init(const PlayerInfoArgs& args) {
    open();
    seatId = args.seatId;
    const auto seat = App::db->get<CampaignRankVO>(seatId);
    if (!seat)
        return;
    _mcItems.setRows(seat->rewards);
    holder = App::db->server->getChallengeboard(seatId);
    _tfName.setText(holder ? holder->name : "尚无擂主");
    _mcHero.setDataSource(leaderOf(holder));
    _mcHero._mcBack.setSkin(Contests::seatStand(toNumber(seat->uuid) == 0));

    const bool ownSeat = holder && holder->id == App::db->passport->id;
    // Nobody can challenge his own seat, nor any seat while the campaign is not running. A vacant
    // seat counts as not his own and stays open to challenge.
    _btnAction.setDisabled(ownSeat || !Contests::isRunning(CampaignEnum::CHALLENGE()));
    _mcAction.setGrey(_btnAction.disabled());
}

void PlayerInfoView::challenge() {
    const PassportVO& player = *App::db->passport;
    if (toInt(Contests::secondsUntil(player.challengecdtime)) > 0) {
        const QString price = toText(orZero(CampaignEnum::CHALLENGE()->clearcd));
        // Once the cooldown is cleared, challenge() starts again from the top, so the time is
        // checked afresh before the fight is offered.
        const auto clear = [this] { App::action->challenge.clearcd({shown, [this] { challenge(); }}); };
        return App::dialog->confirm("擂台争霸冷却时间中，是否花费" + price + "黄金进行清除~", {shown, clear});
    }
    const auto attack = [this] {
        // Comes before the request, so items that the attack itself brings are not among those
        // forgotten.
        Utils::forgetObtainedItems();
        App::action->challenge.attack(seatId, {shown, [this](const Value& answer) { onAttackComplete(answer); }});
    };
    Contests::confirmFight(Contests::arenaAttemptsLeft(player), {shown, attack});
}

void PlayerInfoView::onAttackComplete(const Value& answer) {
    // The popup closes here only when playFight() returns false.
    if (!Contests::playFight(answer, Screen::of<ChallengeView>()))
        close();
}
