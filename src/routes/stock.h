#pragma once

#include "routes/Route.h"

// The panel manager's own dialogs: use its alert(), confirm(), tip() and disableAll().

struct MessageArgs {
    /// Markup.
    QString info;
    Callback<> ok, cancel;
};

struct DisableArgs {
    bool show = true;
};

ROUTE(AlertView, "common.AlertView", MessageArgs);
ROUTE(ConfirmView, "common.ConfirmView", MessageArgs);
ROUTE(TipConfirmView, "common.TipConfirmView", MessageArgs);
ROUTE(DisableView, "common.DisableView", DisableArgs);
