/*
 * Fills equipment cells: setEquip draws what the record tells, and EquipCacheItemView then adds
 * the level and stage of the owned piece.
 */
#include "game/common/group/equip/EquipItemView.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "game/common/group/equip/EquipValues.h"
#include "routes/equip.h"

void EquipItemView::setEquip(const Ref<EquipVO>& equip) {
    _mcPic.setSkin(Looks::iconOf(equip));
    _mcBorder.setSkin(Looks::borderOf(Looks::gradeOf(equip)));
    _tfName.setText(equip ? equip->name : "无装备");
    _mcTime.setVisible(equip && equip->timeout > 0);
    _mcBreakup.setVisible(false);
    _tfBreakup.setVisible(false);
    if (!equip)
        _tfLevel.setText({});
}

EquipCacheItemView::EquipCacheItemView() {
    onClick = [this] {
        if (equipInfo)
            App::dialog->showPanel<EquipInfoView>({.equipInfo = equipInfo, .equipLevel = double(equipLv)}, false);
    };
    clear();
}

void EquipCacheItemView::setDataSource(const Ref<ZitemVO>& piece) {
    equipInfo = piece ? App::db->get<EquipVO>(piece->item) : nullptr;
    // This hides the stage mark, so it has to run before the stage is shown below.
    setEquip(equipInfo);
    // equipLv keeps the last piece's code here; a tap reads it only when there is an equipInfo.
    if (!equipInfo)
        return;

    equipLv = toInt(piece->amount);
    // Code 2015 is stage 2 and "Lv.15"; code 15 is stage 0, whose mark stays hidden.
    const int stage = Equips::stageOf(equipLv);
    _tfLevel.setText(Looks::levelText(Equips::levelOf(equipLv)));
    _tfBreakup.setNumber(stage);
    _tfBreakup.setVisible(stage > 0);
    _mcBreakup.setVisible(stage > 0);
}

void EquipCacheItemView::setDataSource(const QString& key) {
    setDataSource(App::db->passport->getEquip(key));
}
