/*
 * Routes to the task and online-reward screens, two of which data records can open with
 * parameters.
 */
#pragma once

#include "routes/Route.h"

struct HomeworkArgs {
    /// 0 the daily tasks, 1 the archives.
    int tabId = 0;

    static HomeworkArgs from(const Value& params) { return {params["tabId"].toInt()}; }
};

struct OnlineInfoArgs {
    bool ready = false;

    // The parameter itself is the flag, not an object holding `ready`.
    static OnlineInfoArgs from(const Value& params) { return {params.truthy()}; }
};

ROUTE(HomeworkView, "bonus.HomeworkView", HomeworkArgs);
ROUTE(DailyView, "bonus.DailyView", NoArgs);
ROUTE(OnlineInfoView, "bonus.OnlineInfoView", OnlineInfoArgs);
