/*
 * Lists the ladder shop's goods, followed by the rank rewards that the player has not claimed yet.
 * redraw builds the rows from the passport and onRender gives each its cost and action: goods are
 * exchanged for points, rewards claimed by rank.
 */
#include "game/gamefront/shop/PVPShopView.h"

#include "core/utils/Text.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "routes/index.h"

PVPShopView::PVPShopView() : PointsShop(Screen::of<GameFrontView>()) {
    // Sorts the database's own list in place, by uuid as a number from high to low. redraw relies
    // on this order when it appends rewards.
    std::ranges::stable_sort(App::db->ladderreward, std::greater(), [](const auto& row) { return toInt(row->uuid); });
}

void PVPShopView::init() {
    openOn(PassportEvent::SCORE_UPDATE);
}

void PVPShopView::redraw() {
    const PassportVO& player = *App::db->passport;
    Records<VOBase> goods = App::db->laddershop;
    for (const auto& reward : App::db->ladderreward)
        if (!player.ladderreward.contains(reward->id))
            goods.push_back(reward);
    _tfPoint.setText(toText(orZero(player.score)));
    _mcList.setRows(goods);
    _mcPage.rewind();
}

void PVPShopView::onRender(ShopRowUI& cell, const Ref<VOBase>& good) {
    ShopListItemView& row = cell._mcInfo;
    row._tfDesc.setText(Utils::getMaxLengthText(Looks::descOf(good), 52));
    row._tfOnly.setVisible(false);
    if (const auto reward = good.as<LadderRewardVO>()) {
        row._tfCostName.setText("争霸排名");
        row._tfCost.setText(isNonZero(reward->ladder) ? toText(reward->ladder) : QString());
        cell._btnUse.setLabel("领取");
        // A smaller rank is better: a reward for rank 100 is disabled at rank 150 and open at rank
        // 80.
        cell._btnUse.setDisabled(App::db->passport->ladderrank > reward->ladder);
        cell._btnUse.onClick = [=, this] {
            App::action->ladder.reward(good->id, announcing("您领取了" + good->name + "获得了" + contentsOf(good)));
        };
    } else {
        // Each row that is not a reward must be a LadderShopVO, as the cast goes unchecked. redraw
        // adds only these two kinds.
        row._tfCost.setNumber(good.as<LadderShopVO>()->score);
        cell._btnUse.onClick = [=, this] {
            App::action->ladder.exchange(good->id, announcing("您兑换了" + contentsOf(good)));
        };
    }
}
