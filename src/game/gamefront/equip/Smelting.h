#pragma once

#include "db/RecordTypes.h"
#include "routes/equip.h"

struct SmeltRow {
    /// The owned piece's key.
    QString key;
    Ref<EquipVO> equip;
    /// Its level code.
    double amount = 0;
};

int lastSmeltingStage();
/// The lasting pieces of the top grade, artifacts excepted, that have a stage to go: the most advanced first.
CheckedList<SmeltRow> smeltablePieces(const PassportVO& player);
/// The stacks of fragments of any equipment of that type.
Records<ZitemVO> fragmentsOfType(const Ref<EquipTypeVO>& type);
