/*
 * Shows the heroes, equipment or skills of one group, by a top tab for the kind and a side tab for
 * the group. Selecting a kind renames the side tabs and selects the first, which in turn shows
 * that group's records. The records of a group are filtered and sorted on its first showing and
 * kept in `lists`.
 */
#include "game/gamefront/config/wiki/WikiView.h"

#include "game/Game.h"

namespace {

enum Kind { Heroes, Equipment, Skills };

Records<VOBase> groupsOf(int kind) {
    if (kind == Heroes)
        return App::db->heroforce;
    if (kind == Equipment)
        return App::db->equiptype;
    return App::db->skilltarget;
}

/// The records kept, by rank and then by number.
template <class T>
Records<VOBase> chosen(const Records<T>& table, auto keep, auto rank) {
    Records<T> records;
    std::ranges::copy_if(table, std::back_inserter(records), keep);
    // The number settles equal ranks, so the order does not depend on the table's.
    std::ranges::sort(records, {}, [&](const auto& record) { return std::pair(rank(*record), toInt(record->uuid)); });
    return records;
}

Records<VOBase> membersOf(int kind, const Ref<VOBase>& group) {
    const auto byGrade = [](const auto& record) { return toInt(record.quality->uuid); };
    // The heroes' rank is negated to put the highest order first: 5 becomes -5 and comes before
    // -3. Equipment and skills go from the lowest grade up.
    if (kind == Heroes)
        return chosen(
            App::db->hero, [&](const auto& hero) { return hero->force == group; },
            [](const HeroVO& hero) { return -toInt(hero.cat->quality->order); });
    // Equipment that has a timeout is left out.
    if (kind == Equipment)
        return chosen(
            App::db->equip, [&](const auto& equip) { return equip->type == group && !isNonZero(equip->timeout); },
            byGrade);
    return chosen(
        App::db->skill, [&](const auto& skill) { return skill->target == group; }, byGrade);
}

} // namespace

WikiView::WikiView() {
    _mcTab.onSelect = [this](int kind) { showKind(kind); };
    _mcType.onSelect = [this](int group) { showGroup(group); };
}

void WikiView::init() {
    App::dialog->closeAllPopup();
    _mcTab.reselect(Heroes);
    open();
}

void WikiView::showKind(int kind) {
    QStringList names;
    for (const auto& group : groupsOf(kind))
        names << group->name;
    _mcType.setLabels(names);
    // Runs `showGroup` even if the first tab was already selected, as its records now belong to
    // another kind.
    _mcType.reselect(0);
}

void WikiView::showGroup(int group) {
    const int kind = _mcTab.selectedIndex();
    // Inserts an empty list for a new pair of tabs and says whether it did, so a group without
    // records is not searched again either.
    const auto [list, isNew] = lists.try_emplace({kind, group});
    if (isNew)
        list->second = membersOf(kind, groupsOf(kind).value(group));
    _mcList.setRows(list->second);
    _mcList.scrollTo(0);
}
