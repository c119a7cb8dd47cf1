/*
 * Enters the equipment screens into the table.
 */
#include "game/gamefront/equip/EquipBagListView.h"
#include "game/gamefront/equip/EquipInfoView.h"
#include "game/gamefront/equip/EquipListAddView.h"
#include "game/gamefront/equip/EquipMergeSelectView.h"
#include "game/gamefront/equip/EquipMergeView.h"
#include "game/gamefront/equip/EquipShipInfoView.h"
#include "game/gamefront/equip/EquipUpgradeView.h"
#include "utils/test/Screens.h"

void screens::addEquip(PanelTable& table) {
    // The two information screens come first; the second call holds the bag and the screens that
    // add, upgrade and merge equipment.
    table.add<EquipInfoView, EquipShipInfoView>();
    table.add<EquipBagListView, EquipListAddView, EquipUpgradeView, EquipMergeView, EquipMergeSelectView>();
}
