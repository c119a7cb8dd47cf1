/*
 * Lists the lottery's prizes once, when the view is built, and at each showing puts the server's
 * last draw beside the player's own bet.
 */
#include "game/gamefront/adventure/VoteRewardView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/gamefront/adventure/Bets.h"

VoteRewardView::VoteRewardView() {
    CheckedList<VoteLine> lines;
    for (const auto& prize : App::db->votereward) {
        QStringList rewards;
        for (const auto& reward : prize->rewards)
            if (reward->item)
                rewards << toText(reward->value) + reward->item->name;
        lines.push_back({prize->name, rewards.join(u',')});
    }
    _mcList.setRows(lines);
}

void VoteRewardView::init() {
    const PassportVO& player = *App::db->passport;
    // The vote time is multiplied by 1000 to match the client clock. The limit is a rolling day,
    // so a bet made yesterday evening still shows this morning; a time of 0 shows no bet.
    const bool recent = player.votetime > 0 && TimeUtils::getClientTime() - player.votetime * 1000 < TimeUtils::DAY;
    _tfServerVote.setText(Bets::textOf(Bets::ascending(Bets::parse(App::db->server->lastvote))));
    _tfPlayerVote.setText(recent ? player.lastvote : QString());
    open();
}
