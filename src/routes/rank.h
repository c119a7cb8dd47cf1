/*
 * Declares two ranking routes, one of which opens at a chosen tab.
 */
#pragma once

#include "routes/Route.h"

struct ChargeRankArgs {
    /// 0 charging, 1 spending.
    int tab = 0;

    // The parameter is the tab number itself, not an object.
    static ChargeRankArgs from(const Value& params) { return {params.toInt()}; }
};

ROUTE(BloodyRankView, "rank.BloodyRankView", NoArgs);
ROUTE(ChargeRankView, "rank.ChargeRankView", ChargeRankArgs);
