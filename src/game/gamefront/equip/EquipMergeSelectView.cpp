/*
 * Offers the stacks of fragments of the requested type and hands the chosen one back through the
 * order's callback. The order is kept from init, because the choice needs its count and its
 * callback later.
 */
#include "game/gamefront/equip/EquipMergeSelectView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/gamefront/equip/Smelting.h"

EquipMergeSelectView::EquipMergeSelectView() {
    _mcPage.bind(_mcList);
    _mcList.onRender([this](FragmentRowUI& cell, const Ref<ZitemVO>& stack) {
        cell._mcInfo.setDataSource(stack->item);
        cell._btnUse.onClick = [this, stack] { choose(*stack); };
    });
}

void EquipMergeSelectView::init(const EquipMergeSelectArgs& args) {
    order = args;
    _mcList.setRows(fragmentsOfType(args.type));
    _mcList.scrollTo(0);
    _mcPage.rewind();
    _tfPieceNum.setNumber(args.need);
    Guidance::showTip(TipEnum::ITEM_NO_ITEM(), _mcList.count() == 0, *this);
    open();
}

void EquipMergeSelectView::choose(const ZitemVO& stack) {
    // With 30 needed, a stack of 12 gives 12 and a stack of 50 gives 30.
    const int most = std::min(order.need, toInt(stack.amount));
    order.callback({.item = stack.item, .amount = most, .max = most});
    close();
}
