#pragma once

#include "db/Records.h"
#include "game/ui/common/group/equip/EquipItemUI.h"

/// A piece of equipment, or an empty slot.
class EquipItemView : public EquipItemUI {
public:
    /// A record leaves the level text to the caller.
    void setEquip(const Ref<EquipVO>& equip);
};

/// An owned piece with its level and smelting stage. A tap opens its card, unless the screen replaces `onClick`.
class EquipCacheItemView : public EquipItemView {
public:
    EquipCacheItemView();

    void setDataSource(const Ref<ZitemVO>& piece);
    /// The key of one of the player's pieces.
    void setDataSource(const QString& key);
    void clear() { setDataSource(Ref<ZitemVO>()); }

private:
    Ref<EquipVO> equipInfo;
    /// Stage × 1000 + level.
    int equipLv = 1;
};
