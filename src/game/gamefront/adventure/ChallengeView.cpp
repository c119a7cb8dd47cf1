/*
 * Draws the arena's seats at their fixed spots, with the attempts left and the cooldown beside
 * them. init gives each of these three parts its own event and draws it once itself, so a later
 * change redraws just the part concerned.
 */
#include "game/gamefront/adventure/ChallengeView.h"

#include "game/Game.h"
#include "game/common/Contests.h"
#include "game/common/Guidance.h"
#include "game/common/Rivals.h"

namespace {

void drawSeat(ChallengeSeatUI& cell, const Ref<CampaignRankVO>& seat, int index) {
    // The index must lie within `spots`; init sees to that by cutting the ranks to as many rows as
    // there are spots.
    const ChallengeUI::Spot& spot = ChallengeUI::spots[index];
    cell.name = "item" + toText(index);
    cell.setPos(spot.x, spot.y);
    cell.setScale(spot.scale);
    cell._mcPlace.setSkin("png.dialog.icon.rank." + toText(index + 1));
    cell._btnInfo.onClick = [=] { App::dialog->showPanel<PlayerInfoView>({seat->id}); };

    // The seat's record comes from the campaign, its holder from the server. A seat without a
    // holder shows the invitation to take it instead of a name.
    const auto holder = App::db->server->getChallengeboard(seat->id);
    cell._tfName.setText(holder ? holder->name : "点击成为擂主");
    cell._mcHero.setDataSource(leaderOf(holder));
    cell._mcHero._mcBack.setSkin(Contests::seatStand(index == 0));
}

} // namespace

ChallengeView::ChallengeView() {
    const auto campaign = CampaignEnum::CHALLENGE();
    back = {Screen::of<ActivityView>()};
    _mcPosList.onRender(drawSeat);
    _tfM2.setText(toText(orZero(campaign->clearcd)));
    _btnRule.onClick = [=] { App::dialog->showPanel<QualifierRuleView>({campaign->getRule()}, false); };
    // No answer is handled here: the cooldown is redrawn by the listener that init adds for its
    // update event.
    _btnClearTime.onClick = [] { App::action->challenge.clearcd(); };
}

void ChallengeView::init() {
    listen(ServerEvent::CHALLENGEBOARD_UPDATE, [this] { _mcPosList.refresh(); });
    listen(PassportEvent::CHALLENGETIMES_UPDATE, [this] { drawAttempts(); });
    listen(PassportEvent::CHALLENGECDTIME_UPDATE, [this] { drawCooldown(); });
    open(SceneEnum::COMMON_MAIN());
    _mcPosList.setRows(Contests::firstOf(CampaignEnum::CHALLENGE()->ranks, std::ssize(spots)));
    drawAttempts();
    drawCooldown();
    Guidance::initTask(*this);
}

void ChallengeView::drawAttempts() {
    _tfTimes.setText(toText(Contests::arenaAttemptsLeft(*App::db->passport)));
}

void ChallengeView::drawCooldown() {
    // The label shows whole seconds, while the value returned is in milliseconds and keeps the
    // fraction: 12.5 seconds left gives 12500. Once no whole second is left, the label is hidden
    // and nothing is returned.
    countdown("cooldown", [this]() -> std::optional<double> {
        const double until = Contests::secondsUntil(App::db->passport->challengecdtime);
        const int left = toInt(until);
        _mcCooldown.setVisible(left > 0);
        _tfCountdown.setText(left > 0 ? toText(left) : QString());
        if (left > 0)
            return until * 1000;
        return {};
    });
}
