#pragma once

#include "core/utils/Rows.h"

// The player's holdings as rows, in the order of the cache. An empty id filters nothing.
namespace Utils {

/// `fullyAwakened` keeps only the heroes that can advance.
HeroRows findHeros(const QString& typeId, bool fullyAwakened = false);
/// The souls of heroes that the player owns, or of those that the player does not.
SoulRows findHeroSouls(const QString& typeId, bool owned = true);
/// Innate skills are never listed.
SkillRows findSkills(const QString& exceptId = {}, const QString& typeId = {});
EquipRows findEquips(const QString& typeId = {}, const QString& exceptId = {});
/// The first row with that value which no hero wears, or no row.
EquipRows FilterSellEquipArray(const EquipRows& rows, QString EquipRow::*field, const QString& value);

/// The rows of one of the bag's four tabs.
BagRows PropFilter(int tab = 0);
/// For each prefix the rows whose record's id contains it, by uuid; then the rest as they stood.
BagRows ArraySort(const BagRows& rows, const Texts& prefixes, bool ascending = true);

} // namespace Utils
