/*
 * Fills three widgets from one hero, blanking the name when there is no hero or template and the
 * picture when there is no grade.
 */
#include "game/gamefront/hero/HeroBadge.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"

void showBadge(const Ref<PlayerHeroVO>& hero, HeroItemView& head, Label& name, Image& quality) {
    const auto record = hero ? hero->templateDict() : nullptr;
    const auto grade = Looks::stageGradeOf(hero);
    head.setDataSource(hero);
    name.setText(record ? record->name : QString());
    quality.setSkin(grade ? grade->getTxt() : QString());
}
