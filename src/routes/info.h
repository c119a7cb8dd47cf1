/*
 * Declares the VIP list's route, which takes no arguments.
 */
#pragma once

#include "routes/Route.h"

ROUTE(VipListView, "info.VipListView", NoArgs);
