#pragma once

#include "routes/Route.h"

struct EventListArgs {
    /// A running celebration, or the title of a fixed entry.
    Value selected;

    static EventListArgs from(const Value& params) { return {params["selected"]}; }
};

struct ItemFinanceBuyArgs {
    /// The celebration's id and the finance item's.
    QString id;
    QString item;
    /// Runs after the purchase.
    Callback<> callback;
};

ROUTE(EventListView, "event.EventListView", EventListArgs);
ROUTE(ItemFinanceBuyView, "event.ItemFinanceBuyView", ItemFinanceBuyArgs);
