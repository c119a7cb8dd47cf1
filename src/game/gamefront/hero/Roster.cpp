/*
 * Gathers one tab's rows from the hero or the soul search and brings both kinds into the shape of
 * RosterRow.
 */
#include "game/gamefront/hero/Roster.h"

#include "core/utils/Holdings.h"

CheckedList<RosterRow> rosterOf(RosterTab tab) {
    const QString fighters = "herotype_fighter";
    CheckedList<RosterRow> rows;
    if (tab == RosterTab::Heroes || tab == RosterTab::Advancement) {
        // Hero rows leave amount and need at 0.
        for (const HeroRow& hero : Utils::findHeros(fighters, tab == RosterTab::Advancement))
            rows.push_back({hero.id, hero.item, hero.qualName, hero.isstage, hero.sortKey()});
    } else {
        // Rebirth and Awakening share this branch and differ only in the flag.
        for (const SoulRow& soul : Utils::findHeroSouls(fighters, tab == RosterTab::Awakening))
            rows.push_back({soul.id, soul.item, soul.qualName, soul.isstage, soul.sortKey(), soul.amount, soul.need});
    }
    return rows;
}
