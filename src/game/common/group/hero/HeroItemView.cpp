/*
 * Fills a hero's head cell from an owned hero, a static hero or an id, where the owned hero is
 * preferred. The border follows the stage of an owned hero and the category of a static one.
 */
#include "game/common/group/hero/HeroItemView.h"

#include "db/DataBase.h"
#include "game/common/group/Looks.h"

void HeroItemView::setDataSource(const Ref<PlayerHeroVO>& hero) {
    // Without a static record there is no picture, so the cell is emptied.
    if (!hero || !hero->templateDict())
        return clear();
    _mcHead.setSkin(hero->templateDict()->getIcon());
    _mcBack.setSkin(Looks::borderOf(Looks::stageGradeOf(hero)));
    _tfLevel.setText(Looks::levelText(hero->level));
}

void HeroItemView::setDataSource(const Ref<HeroVO>& hero) {
    _mcHead.setSkin(hero ? hero->getIcon() : cell::ground);
    _mcBack.setSkin(Looks::borderOf(Looks::gradeOf(hero)));
    _tfLevel.setText({});
}

void HeroItemView::setDataSource(const QString& id) {
    if (const auto owned = App::db->passport ? App::db->passport->getPlayerhero(id) : nullptr)
        setDataSource(owned);
    else
        setDataSource(App::db->get<HeroVO>(id));
}
