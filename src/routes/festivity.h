#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

struct BenefitArgs {
    /// The goal whose reward is a choice of heroes.
    Ref<FestivityItemVO> params;
    /// Runs after the claim.
    Callback<> callback;
};

ROUTE(FestivityInitView, "festivity.FestivityInitView", NoArgs);
ROUTE(BenefitView, "festivity.BenefitView", BenefitArgs);
