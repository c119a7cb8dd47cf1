#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

/// Either a static piece at a level, or an owned one.
struct EquipInfoArgs {
    Ref<EquipVO> equipInfo;
    /// Stage × 1000 + level.
    double equipLevel = 1;
    QString equipId;
    /// The owner of `equipId`; without one, the player.
    Ref<PassportVO> player;
};

/// An owned piece and, where it matters, a hero's slot. The card passes it on to the screens that it opens.
struct EquipSlotArgs {
    /// The slot, 0 to 4, which is also the equipment type.
    int selectedIndex = 0;
    QString heroId;
    /// Empty for an empty slot.
    QString equipId;
    /// The opener's redraw.
    Callback<> callback;
    /// For the card only: a static piece to show instead, or the owner of `equipId`.
    EquipInfoArgs other;
};

/// Fragments to spend on a smelting.
struct ChosenFragment {
    QString item;
    int amount = 0;
    int max = 0;
};

struct EquipMergeSelectArgs {
    Ref<EquipTypeVO> type;
    /// The fragments still missing.
    int need = 0;
    Callback<const ChosenFragment&> callback;
};

ROUTE(EquipInfoView, "equip.EquipInfoView", EquipInfoArgs);
ROUTE(EquipShipInfoView, "equip.EquipShipInfoView", EquipSlotArgs);
ROUTE(EquipListAddView, "equip.EquipListAddView", EquipSlotArgs);
ROUTE(EquipUpgradeView, "equip.EquipUpgradeView", EquipSlotArgs);
ROUTE(EquipBagListView, "equip.EquipBagListView", NoArgs);
ROUTE(EquipMergeView, "equip.EquipMergeView", NoArgs);
ROUTE(EquipMergeSelectView, "equip.EquipMergeSelectView", EquipMergeSelectArgs);
