#include "game/gamefront/equip/EquipInfoView.h"
#include "game/gamefront/equip/EquipShipInfoView.h"
#include "utils/test/Screens.h"

void screens::addEquip(PanelTable& table) {
    table.add<EquipInfoView, EquipShipInfoView>();
}
