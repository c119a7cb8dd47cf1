/*
 * Fills the cell from an id, a record, an owned hero or an entry. The id and entry forms go
 * through the record form, which also blanks the amount.
 */
#include "game/common/group/item/WrapItemView.h"

#include "db/DataBase.h"
#include "game/common/group/Looks.h"

void WrapItemView::setDataSource(const QString& id) {
    setDataSource(App::db->getDataById(id));
}

void WrapItemView::setDataSource(const Ref<VOBase>& record) {
    const bool graded = record.as<SkillVO>() || record.as<EquipVO>() || record.as<ItemSoulVO>() ||
                        record.as<HeroVO>() || record.as<PieceSkillVO>();
    showRecord(record, graded ? Looks::gradeOf(record) : nullptr);
    _tfAmount.setText({});
}

void WrapItemView::setDataSource(const Ref<PlayerHeroVO>& hero) {
    // An owned hero's border follows its stage, not the grade of its static record.
    if (hero && hero->templateDict())
        showRecord(hero->templateDict(), Looks::stageGradeOf(hero));
    else
        clear();
}

void WrapItemView::setDataSource(const ItemEntry& entry) {
    const auto record = entry.record();
    // This comes first because it blanks the amount and hides the sold mark, which the next lines
    // then set.
    setDataSource(record);
    writeAmount(record ? entry.value : unsetNumber);
    _mcSold.setVisible(entry.soldOut());
}
