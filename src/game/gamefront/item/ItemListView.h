#pragma once

#include "game/ui/gamefront/item/ItemListUI.h"
#include "routes/item.h"

/// What a use of an item gave. It comes beside the delta, so the cache never holds it.
CheckedList<ObtainedItem> obtainedByUse(const Value& answer);

/// The bag: everything that the player owns but heroes, equipment and skills.
class ItemListView : public ItemListUI {
public:
    ItemListView();
    void init();

private:
    void showTab(int tab);
    void onRender(BagRowUI& cell, const BagRow& row);
    void onBtnUse(const BagRow& row);
    void use(const QString& key);
    void onUsed(const QString& key, const Value& answer);
};
