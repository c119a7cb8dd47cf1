/*
 * Lists the past draws beside the player's own last bet, and does not open when there are none.
 */
#include "game/gamefront/adventure/LuckyRewardView.h"

#include "game/Game.h"
#include "game/gamefront/adventure/Bets.h"

LuckyRewardView::LuckyRewardView() {
    _mcTitle.setSkin("png.dialog.txt.往期回顾");
}

void LuckyRewardView::init() {
    const Texts& draws = App::db->server->lastlottery;
    if (draws.empty())
        return App::dialog->alert("尚无历史记录");
    CheckedList<VoteLine> lines;
    for (const QString& draw : draws)
        lines.push_back({"前 " + toText(lines.size() + 1) + " 期", draw.split(u':').join("  ")});
    _mcList.setRows(lines);
    _tfServerVote.setText(draws.front());
    const Bets::Picks own = Bets::parse(App::db->passport->lastlottery);
    // A bet with fewer numbers than a full one, such as "0", which parses to none, leaves the
    // field blank.
    _tfPlayerVote.setText(own.size() < Bets::hourlyDigits ? QString() : Bets::textOf(own, " "));
    open();
}
