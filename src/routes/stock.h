#pragma once

#include "routes/Route.h"

// The panel manager's own dialogs: use its alert(), confirm(), tip() and disableAll().

struct MessageArgs {
    /// Markup.
    QString info;
    Callback<> ok, cancel;
    /// For a message whose answer logs out or ends the game: nothing that opens later may hide it.
    bool staysAbove = false;
    /// A question about a state that may change while it is asked goes, unanswered, when this ends.
    Lifetime* until = nullptr;
};

struct DisableArgs {
    bool show = true;
};

ROUTE(AlertView, "common.AlertView", MessageArgs);
ROUTE(ConfirmView, "common.ConfirmView", MessageArgs);
ROUTE(TipConfirmView, "common.TipConfirmView", MessageArgs);
ROUTE(DisableView, "common.DisableView", DisableArgs);
