/*
 * Turns the player's stacks into the rows of one bag tab and sorts such rows. PropFilter() looks
 * each stack's record up and takes label and dialog from the first fitting rule in a table;
 * ArraySort() returns a sorted copy.
 */
#include "App.h"
#include "core/utils/Holdings.h"
#include "db/DataBase.h"
#include "db/enum/Enums.h"

namespace Utils {
namespace {

// True when the record is of at least one of the listed types.
template <class... Types>
bool is(const Ref<VOBase>& record) {
    return (... || bool(record.as<Types>()));
}

// Matches one particular record, where is() matches a whole type.
template <Ref<PropTypeVO> (*prop)()>
bool isProp(const Ref<VOBase>& record) {
    return record == prop();
}

// Button and dialog may be left out. Order matters within a tab: the plain PropTypeVO rule catches
// what the isProp rules above it let through, so a rule for a single prop must stand before it.
struct BagRule {
    int tab;
    bool (*matches)(const Ref<VOBase>&);
    const char* button;
    Ref<DialogVO> (*dialog)();
};

constexpr int usableTab = 0;
constexpr int skillPieceTab = 2;

/// The first rule of the tab that matches decides.
constexpr BagRule bagRules[] = {
    {0, is<ItemFinanceVO, ItemUseVO>, "使用"},
    {0, is<ItemOpenBoxVO, ItemDispatchVO, ItemPandoraVO, ItemHeroBoxVO>, "打开"},
    {1, is<ItemTransferVO>, "传功", DialogEnum::HEROLIST},
    {1, is<ItemUpgradeVO>, "进阶", DialogEnum::HEROLIST3},
    {1, is<EquipMaterialVO>, "熔炼", DialogEnum::ACTIVITY8},
    {1, isProp<PropTypeEnum::CHUANYIN>, "喊话", DialogEnum::CHATINFO},
    {1, isProp<PropTypeEnum::TAOBAOENFORCE>, "商铺", DialogEnum::ACTIVITY5},
    {1, isProp<PropTypeEnum::TRAINING>, "试练", DialogEnum::HEROLIST},
    {1, is<PropTypeVO>},
    {2, is<PieceSkillVO>, "合成", DialogEnum::ACTIVITY2},
    {3, is<ItemPieceVO>, "重铸", DialogEnum::ITEMDEBRISCOMPOUND},
};

} // namespace

BagRows PropFilter(int tab) {
    const PassportVO& player = *App::db->passport;
    BagRows rows;
    for (const auto& stack : tab == skillPieceTab ? player.pieceskillList() : player.baguseList()) {
        const auto record = App::db->getDataById(stack->item);
        // An id without a record matches no rule, and a stack without a rule gets no row.
        const auto* rule = std::ranges::find_if(
            bagRules, [&](const BagRule& rule) { return record && rule.tab == tab && rule.matches(record); });
        if (rule != std::end(bagRules))
            rows.push_back({.zitem = stack,
                            .objvo = record,
                            .btnlab = rule->button,
                            .isused = tab == usableTab,
                            .dialog = rule->dialog ? rule->dialog() : nullptr});
    }
    return rows;
}

BagRows ArraySort(const BagRows& rows, const Texts& prefixes, bool ascending) {
    // The first prefix found anywhere in the id gives the group, and the number orders within it.
    // With two prefixes, a descending sort places an id holding the second and numbered 7 at (1,
    // -7). Rows without a prefix get (2, 0), so they come last and keep their order.
    const auto place = [&](const BagRow& row) {
        for (int group = 0; group < prefixes.size(); ++group)
            if (row.objvo->id.contains(prefixes[group]))
                return std::pair(group, orZero(toNumber(row.objvo->uuid)) * (ascending ? 1 : -1));
        return std::pair(prefixes.size(), 0.0);
    };
    BagRows sorted = rows;
    std::ranges::stable_sort(sorted, std::less(), place);
    return sorted;
}

} // namespace Utils
