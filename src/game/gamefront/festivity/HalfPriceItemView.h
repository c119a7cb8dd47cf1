#pragma once

#include "game/common/Carnival.h"
#include "game/ui/gamefront/festivity/HalfPriceItemUI.h"

/// A day's offer at half its price. Its screen handles the purchase.
class HalfPriceItemView : public HalfPriceItemUI {
public:
    void setDataSource(const Carnival::Goal& offer);
};
