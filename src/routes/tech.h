/*
 * Names the tech list screen as a route that takes no arguments.
 */
#pragma once

#include "routes/Route.h"

ROUTE(TechListView, "tech.TechListView", NoArgs);
