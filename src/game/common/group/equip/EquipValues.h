#pragma once

#include "db/Records.h"

struct SpecialValue {
    Ref<AttrHeroVO> attribute;
    double value = 0;
};

// An owned piece's `amount` is its level code: smelting stage × 1000 + enhancement level.
namespace Equips {

inline constexpr int oneStage = 1000;

inline int levelOf(double code) {
    return toInt(code) % oneStage;
}
inline int stageOf(double code) {
    return toInt(code) / oneStage;
}

/// Nothing for a piece that has special values instead.
Ref<AttrHeroVO> mainAttributeOf(const Ref<EquipVO>& equip);
/// None for a piece with a main attribute. They grow with the whole code, stages included.
CheckedList<SpecialValue> specialsOf(const Ref<EquipVO>& equip, double code);

} // namespace Equips
