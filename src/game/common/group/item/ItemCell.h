#pragma once

#include "db/Records.h"
#include "game/ui/common/group/item/WrapItemUI.h"

/// A thing and its amount, put together by a screen.
struct ItemEntry {
    /// A static record or its id.
    Value item;
    /// Unset shows no digits.
    double value = unsetNumber;
    /// For finance goods: the event that sells them.
    QString id;

    /// From any object with these fields.
    static ItemEntry from(const Value& row) { return {row["item"], row["value"].toNumber(), row["id"].text()}; }

    Ref<VOBase> record() const;
    /// Finance goods that the player has bought in this event.
    bool soldOut() const;
};

/// The drawing that the square item cells share.
class ItemCell : public WrapItemUI {
protected:
    void showEmpty();
    /// The record's name and picture, with the soul mark if it is one.
    void showRecord(const Ref<VOBase>& record, const Ref<QualityVO>& grade);
    void writeAmount(double amount);
};
