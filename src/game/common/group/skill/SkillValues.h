#pragma once

#include "db/Records.h"

// What a skill does at a level.
namespace Skills {

/// An owned skill's `amount` is its experience + 1.
int levelOf(const ZitemVO& owned);
/// It raises an attribute of its bearer by a share, instead of dealing damage.
bool isBoost(const SkillVO& skill);
/// "群攻" or "攻击增加"
QString effectName(const SkillVO& skill);
/// "224" or "15%"
QString valueText(const SkillVO& skill, int level);
/// "39%"
QString chanceText(const SkillVO& skill, int level);
/// The whole experience that it gives when fed to another skill.
double materialExp(const SkillVO& skill, double amount);

} // namespace Skills
