#pragma once

#include "game/common/group/item/ItemCell.h"

/// The item cell without a tap. Only heroes, equipment and skills show their grade.
class WrapItemView : public ItemCell {
public:
    WrapItemView() { clear(); }

    void setDataSource(const QString& id);
    void setDataSource(const Ref<VOBase>& record);
    /// Leaves the amount as it was.
    void setDataSource(const Ref<PlayerHeroVO>& hero);
    void setDataSource(const ItemEntry& entry);
    void clear() { showEmpty(); }
};

/// A bare frame: its screen writes the picture, border, name and amount.
class WrapPieceSkillView : public WrapItemView {
public:
    WrapPieceSkillView() { _tfName.setPlate(cell::namePlate); }
};
