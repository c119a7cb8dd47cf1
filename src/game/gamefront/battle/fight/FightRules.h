#pragma once

#include "db/Records.h"
#include "routes/battle.h"

enum class AttackKind { Normal, Skill, Super };

/// The skill that an attack or a buff names; what follows a ":" is a detail.
Ref<SkillVO> skillNamed(const QString& id);
AttackKind attackKindOf(const Ref<SkillVO>& skill);
bool strikesAll(const Ref<SkillVO>& skill);

bool isStanding(const Ref<PKHeroVO>& fighter);
/// From 0 to 1.
double lifeShareOf(const Ref<PKHeroVO>& fighter);
/// The first NPC stands in for an unknown character.
Ref<CharVO> characterOf(const PKHeroVO& fighter);

/// Whatever the record was made to show.
bool side1ReallyWon(const FightOrder& order);
/// Nothing when the scene is missing from the data.
Ref<SceneVO> battlefieldOf(const FightOrder& order);
