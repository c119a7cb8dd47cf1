/*
 * Fills the card through Cards::showEquip, adds the time limit and the sources, and opens only
 * when a record was found.
 */
#include "game/gamefront/equip/EquipInfoView.h"

#include "core/utils/TimeUtils.h"
#include "game/common/card/Cards.h"
#include "game/common/card/Sources.h"

void EquipInfoView::init(const EquipInfoArgs& args) {
    const auto equip = Cards::showEquip(*this, args);
    if (!equip)
        return;
    _tfTime.setText(TimeUtils::getCountdownTimeToString(orZero(equip->timeout) * TimeUtils::MINUTE));
    _mcGet.setRows(sourcesOf(equip));
    _mcGet.scrollTo(0);
    open();
}
