#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

struct TaskDialogArgs {
    Records<DramaDialogVO> dialog;
    /// Runs after the box has closed.
    Callback<> func;
};

ROUTE(TaskDialogView, "common.TaskDialogView", TaskDialogArgs);
