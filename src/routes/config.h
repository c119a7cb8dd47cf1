/*
 * Declares the settings, exit, help and wiki routes, all without arguments.
 */
#pragma once

#include "routes/Route.h"

ROUTE(UserConfigView, "config.UserConfigView", NoArgs);
ROUTE(ExitView, "config.ExitView", NoArgs);
ROUTE(HelpView, "config.help.HelpView", NoArgs);
ROUTE(WikiView, "config.wiki.WikiView", NoArgs);
