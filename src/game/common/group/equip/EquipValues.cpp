/*
 * Splits pieces into those with one main attribute and those with special values.
 */
#include "game/common/group/equip/EquipValues.h"

Ref<AttrHeroVO> Equips::mainAttributeOf(const Ref<EquipVO>& equip) {
    return equip && equip->type ? equip->type->enhance : nullptr;
}

CheckedList<SpecialValue> Equips::specialsOf(const Ref<EquipVO>& equip, double code) {
    CheckedList<SpecialValue> values;
    // At code 1020, a point of 10 with an upPoint of 0.5 gives 10 + 1020 × 0.5 = 520.
    if (equip && !mainAttributeOf(equip))
        for (const auto& special : equip->special)
            values.push_back({special->enhance, special->point + code * special->upPoint});
    return values;
}
