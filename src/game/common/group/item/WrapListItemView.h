#pragma once

#include "game/ui/common/group/item/WrapListItemUI.h"

/// A row for one entry of the bag or one skill fragment, with how many the player holds.
class WrapListItemView : public WrapListItemUI {
public:
    WrapListItemView() { _mcItem._tfName.setVisible(false); }

    void setDataSource(const QString& key);
};
