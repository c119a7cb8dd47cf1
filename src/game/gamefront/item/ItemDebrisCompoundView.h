#pragma once

#include "game/ui/gamefront/item/ItemDebrisCompoundUI.h"
#include "routes/item.h"

/// Reforges ten pieces into the equipment that they belong to.
class ItemDebrisCompoundView : public ItemDebrisCompoundUI {
public:
    ItemDebrisCompoundView();
    void init(const ItemDebrisCompoundArgs& args);
    void close(const QString& type) override;

private:
    void showCount(double count);

    QString pieceId;
    double pieces = 0;
    Callback<> callback;
};
