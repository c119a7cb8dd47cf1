/*
 * Turns records into the pictures, grades and words that cells show. gradeOf finds the grade by
 * the kind of record, and its result feeds borderOf and gradeWordOf. A missing record passes
 * through as an empty string or a null grade, and a null grade becomes the plain border.
 */
#include "game/common/group/Looks.h"

#include "core/utils/Levels.h"
#include "db/DataBase.h"
#include "game/ui/common/group/Cell.h"

QString Looks::iconOf(const Ref<VOBase>& record) {
    return record ? record->getIcon() : QString();
}

QString Looks::figureOf(const QString& heroId) {
    const auto hero = App::db->get<HeroVO>(heroId);
    return hero ? hero->getPic() : QString();
}

QString Looks::borderOf(const Ref<QualityVO>& grade) {
    return grade ? grade->getIcon() : cell::border;
}

Ref<QualityVO> Looks::gradeOf(const Ref<VOBase>& record) {
    if (const auto hero = record.as<HeroVO>())
        return gradeOf(hero->cat);
    // A soul shares its hero's uuid: "12" leads to "hero_12". Pieces lead to their equipment in
    // the same way.
    if (record.as<ItemSoulVO>())
        return gradeOf(App::db->get<HeroVO>("hero_" + record->uuid));
    if (record.as<ItemPieceVO>())
        return gradeOf(App::db->get<EquipVO>("equip_" + record->uuid));
    if (const auto set = record.as<PieceSkillVO>())
        return gradeOf(set->skill);
    return record ? record->get("quality").as<QualityVO>() : nullptr;
}

QString Looks::gradeWordOf(const Ref<VOBase>& record) {
    const auto grade = gradeOf(record);
    return grade ? grade->getTxt() : QString();
}

Ref<HeroQualityVO> Looks::stageGradeOf(const Ref<PlayerHeroVO>& hero) {
    // An unset stage counts as stage 0.
    return hero ? Utils::stageQuality(hero->templateDict(), orZero(hero->stage)) : nullptr;
}

QString Looks::levelText(double level) {
    return "Lv." + toText(orZero(level));
}

QString Looks::descOf(const Ref<VOBase>& record) {
    return record ? record->get("desc").text() : QString();
}
