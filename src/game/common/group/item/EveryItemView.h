#pragma once

#include "game/common/group/item/ItemCell.h"

/// Shows any one thing that the game gives or sells, and opens its card when tapped. Each value undoes what a screen
/// changed on the cell, except for hiding the name.
class EveryItemView : public ItemCell {
public:
    EveryItemView();

    /// A record's id, or a skill fragment's: its set's id, ":" and its number from 1.
    void setDataSource(const QString& id);
    /// A record, or a reward or shop row that points at one.
    void setDataSource(const Ref<VOBase>& record);
    void setDataSource(const Ref<ZitemVO>& stack);
    void setDataSource(const ItemEntry& entry);
    void clear() { show({}); }

    /// Shows an amount of the screen's own.
    void showAmount(double amount);
    const Ref<VOBase>& item() const { return shownItem; }

private:
    void show(const Ref<VOBase>& record, double amount = unsetNumber);
    void showFragment(const Ref<PieceSkillVO>& set, int number);
    void openCard() const;

    /// For a fragment, its set.
    Ref<VOBase> shownItem;
    bool clickAction = true;
};
