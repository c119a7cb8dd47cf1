#pragma once

#include "game/gamefront/shop/ShopRules.h"
#include "game/ui/gamefront/shop/MonthItemUI.h"

/// One month card: on offer, or active and paying its gold once a day.
class MonthItemView : public MonthItemUI {
public:
    /// Without a card it is hidden.
    void setDataSource(const Ref<ItemChargeMonthlyVO>& card);

private:
    ShopRules::Money money;
};
