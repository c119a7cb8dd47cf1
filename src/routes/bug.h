/*
 * Declares a single route, which opens without arguments.
 */
#pragma once

#include "routes/Route.h"

ROUTE(ContactInfoView, "bug.ContactInfoView", NoArgs);
