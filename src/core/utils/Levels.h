#pragma once

#include "db/Records.h"

// What the screens show for the raw amounts that the server keeps.
namespace Utils {

/// 1 to 250.
int countHeroLevel(const QString& heroId, double exp, double stage = 0);
/// "35/120" or "MAX"; empty when the data is missing.
QString getHeroExpStr(const QString& heroId, double exp, double stage = 0);

/// 1 to 10; 0 for an unknown skill.
int countSkillLevel(const QString& skillId, double exp);
/// "29/30" or "max"; empty when the data is missing.
QString getSkillExpStr(const QString& skillId, double exp);

/// The main value for an amount of stage × 1000 + level.
int countEquipAttr(const Ref<EquipVO>& equip, double amount);

/// The grade of a growth sum. Outside every range it is a record without description or picture.
Ref<HeroGrowupVO> getHeroGroupIcon(double growth);

/// The souls that the awakening after `times` of them takes.
int countBreakNum(double times, const HeroQualityVO& quality);

/// Nothing when the hero's record or that quality is missing.
Ref<HeroQualityVO> stageQuality(const Ref<HeroVO>& hero, double stage);

} // namespace Utils
