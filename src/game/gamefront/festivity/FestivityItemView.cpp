/*
 * Fills a goal's row and chooses between its claim state and a charge button: a Locked goal whose
 * cond is M3 gets the button and passes Claim::None instead.
 */
#include "game/gamefront/festivity/FestivityItemView.h"

#include "game/Game.h"
#include "routes/shop.h"

FestivityItemView::FestivityItemView() {
    _btnCharge.onClick = [] { App::dialog->showPanel<ChargeM2View>(); };
}

void FestivityItemView::setDataSource(const Carnival::Goal& goal) {
    const bool needsCharge = goal.claim() == Claim::Locked && goal.info->cond == FestivityCondEnum::M3();
    _tfName.setText(Goals::textOf(goal.progress, goal.info->cond));
    _mcList.setRows(goal.info->rewards);
    _mcList.scrollTo(0);
    showClaim(needsCharge ? Claim::None : goal.claim(), _btnGet, _mcHave, &_mcLock);
    _btnCharge.setVisible(needsCharge);
}
