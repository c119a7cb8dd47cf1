/*
 * Fills the offer from the goal's first reward; param1 is the reduced price, so 30 is shown
 * against a full 60, and without an item the claim state is None.
 */
#include "game/gamefront/festivity/HalfPriceItemView.h"

#include "game/common/group/Looks.h"

void HalfPriceItemView::setDataSource(const Carnival::Goal& offer) {
    const auto reward = offer.info->rewards.value(0);
    const Ref<VOBase> item = reward ? reward->item : nullptr;
    _mcInfo.setDataSource(reward);
    _tfName.setText(item ? item->name : QString());
    _tfDesc.setText(Looks::descOf(item));
    _tfHalfCast.setText(toText(orZero(offer.info->param1)));
    _tfCost.setText(toText(orZero(offer.info->param1) * 2));
    showClaim(item ? claimOf(Goals::isClaimed(*offer.info), offer.past, Claim::Early) : Claim::None, _btnGet, _mcHave);
}
