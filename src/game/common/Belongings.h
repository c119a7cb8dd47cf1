#pragma once

#include "db/Records.h"

/// How many of an item lie in the player's bag.
double amountInBag(const QString& itemId);

/// What a VIP level grants; nothing for a level beyond the table. Unset is level 0.
Ref<VipVO> vipAt(double level);
Ref<VipVO> playerVip();
