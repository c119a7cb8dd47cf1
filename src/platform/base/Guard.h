#pragma once

#include "base/Lifetime.h"

#include <QString>

/// Reports what guarded() caught. Without a listener it goes to standard error.
Signal<const QString&>& uncaughtErrors();

/// Wraps every entry from the event loop, so that one faulty handler does not end the game.
void guarded(const std::function<void()>& entry);
