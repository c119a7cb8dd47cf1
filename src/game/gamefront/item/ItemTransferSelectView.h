#pragma once

#include "game/ui/gamefront/item/ItemTransferSelectUI.h"
#include "routes/item.h"

/// Picks the pill of a transfer, whether or not the player owns one.
class ItemTransferSelectView : public ItemTransferSelectUI {
public:
    ItemTransferSelectView();
    void init(const ItemTransferSelectArgs& args);

private:
    Callback<const QString&> callback;
};
