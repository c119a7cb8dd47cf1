/*
 * Works out what the smeltery can offer: the pieces with a stage to go, and the stacks of
 * fragments that suit a type. Both look up equipment records to decide what belongs in the list.
 */
#include "game/gamefront/equip/Smelting.h"

#include "App.h"
#include "core/utils/Holdings.h"
#include "db/DataBase.h"
#include "game/common/group/equip/EquipValues.h"

int lastSmeltingStage() {
    int last = 0;
    // Takes the highest number, so the order of the records doesn't matter; with no records the
    // result is 0.
    for (const auto& stage : App::db->equipstage)
        last = std::max(last, toInt(stage->uuid));
    return last;
}

CheckedList<SmeltRow> smeltablePieces(const PassportVO& player) {
    CheckedList<SmeltRow> rows;
    for (const auto& piece : player.equipList()) {
        // The record's id is the part of the key before the first colon: "equip_12:3" gives
        // "equip_12".
        const auto equip = App::db->get<EquipVO>(piece->id.section(u':', 0, 0));
        if (!equip || equip->quality->uuid != "0" || equip->timeout > 0 || equip->type->uuid == "4")
            continue;
        if (Equips::stageOf(piece->amount) < lastSmeltingStage())
            rows.push_back({piece->id, equip, piece->amount});
    }
    // Being stable, the sort leaves pieces with equal level codes in the order the player's list
    // had.
    std::ranges::stable_sort(rows, std::greater(), &SmeltRow::amount);
    return rows;
}

Records<ZitemVO> fragmentsOfType(const Ref<EquipTypeVO>& type) {
    constexpr int fragmentTab = 3;
    Records<ZitemVO> stacks;
    for (const BagRow& row : Utils::PropFilter(fragmentTab))
        if (const auto equip = App::db->get<EquipVO>("equip_" + row.objvo->uuid); equip && equip->type == type)
            stacks.push_back(row.zitem);
    return stacks;
}
