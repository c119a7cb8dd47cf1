/*
 * Fills a hero's row for an owned or a static hero. Both ways in end in show, which first hides
 * the stamp, so showStatus has to come after setDataSource. The attribute cells list the same
 * attributes for each hero and look their values up in the record kept in `attributes`.
 */
#include "game/common/group/hero/HeroListItemView.h"

#include "core/utils/Levels.h"
#include "db/DataBase.h"
#include "game/common/group/Looks.h"

HeroListItemView::HeroListItemView() {
    _mcAttruse.onRender([this](HeroAttrCellUI& cell, const Ref<AttrHeroVO>& attribute) {
        cell._mcType.setSkin(attribute->getIcon());
        cell._tfNum.setNumber(attributes[attribute->uuid].toNumber());
    });
}

void HeroListItemView::setDataSource(const Ref<PlayerHeroVO>& hero) {
    show(hero ? hero->templateDict() : nullptr, hero);
}

void HeroListItemView::setDataSource(const Ref<HeroVO>& hero) {
    show(hero, {});
}

void HeroListItemView::showStatus(int isstage) {
    // 1 gives the first stamp, 2 and more the second, 0 and less none.
    _mcUse.setVisible(isstage > 0);
    _mcUse.setSkin(isstage == 1 ? "png.dialog.txt.已支援" : "png.dialog.txt.已上阵");
}

void HeroListItemView::show(const Ref<HeroVO>& hero, const Ref<PlayerHeroVO>& owned) {
    _mcUse.setVisible(false);
    _mcSoul.setVisible(false);
    _mcHead.setSkin(Looks::iconOf(hero));
    // A static hero takes the border of stage 0.
    _mcBack.setSkin(Looks::borderOf(owned ? Looks::stageGradeOf(owned) : Utils::stageQuality(hero, 0)));
    _tfName.setText(hero ? hero->name : QString());
    _tfLevel.setText(owned ? Looks::levelText(owned->level) : QString());

    const double breakup = owned ? owned->breakup : 0;
    _tfBreakup.setNumber(breakup);
    _tfBreakup.setVisible(breakup > 0);
    _mcBreakup.setVisible(breakup > 0);

    // Set before the rows, because the cells read their values from it by the attribute's uuid.
    attributes = owned ? Value(owned) : Value(hero);
    _mcAttruse.setRows(hero ? App::db->attrhero : Records<AttrHeroVO>());
}
