#pragma once

#include "game/ui/gamefront/info/VipListItemUI.h"

/// The privileges of one VIP level, a line to a stripe.
class VipListItem : public VipListItemUI {
public:
    VipListItem();

    void setDataSource(int level);
};
