/*
 * Shows the ranking of one group at a time from the data held in App::db->server, without a
 * request of its own. Choosing a tab fills the list, and showRow joins each entry with its reward
 * and the player's leader.
 */
#include "game/gamefront/rank/BloodyRankView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/Rivals.h"

BloodyRankView::BloodyRankView() {
    _mcTab.onSelect = [this](int group) { showBoard(group); };
    _mcList.onRender([this](BloodyRankRowUI& row, const Value& entry, int index) { showRow(row, entry, index); });
}

void BloodyRankView::init() {
    open();
    _mcTab.reselect(0);
}

void BloodyRankView::showBoard(int group) {
    _mcList.setRows(Value(App::db->server)["bloody" + toText(group)].items());
    _mcList.scrollTo(0);
    Guidance::showTip(TipEnum::BLOODY_NO_PLAYER(), _mcList.count() == 0, *this);
}

void BloodyRankView::showRow(BloodyRankRowUI& row, const Value& entry, int index) const {
    // Reward ids count places from 0 while the label counts from 1: the first row of tab 2 reads
    // "bloodyreward_0_2" and shows 1.
    const auto reward =
        App::db->get<BloodyRewardVO>(QString("bloodyreward_%1_%2").arg(index).arg(_mcTab.selectedIndex()));
    row._mcInfo.setDataSource(entry);
    row._mcInfo._tfLevel.setNumber(index + 1);
    row._mcInfo._tfM3.setNumber(reward ? reward->m2 : 0);

    const auto player = entry["passport"].as<PassportVO>();
    row._mcHero.setDataSource(leaderOf(player));
    offerLineUp(row._btnUse, player);
}
