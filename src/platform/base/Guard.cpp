/*
 * Runs an entry and turns a std::exception into a signal emission; anything else thrown passes
 * through.
 */
#include "base/Guard.h"

#include <cstdio>

Signal<const QString&>& uncaughtErrors() {
    static Signal<const QString&> signal;
    return signal;
}

void guarded(const std::function<void()>& entry) {
    try {
        entry();
    } catch (const std::exception& error) {
        if (uncaughtErrors().empty())
            std::fprintf(stderr, "uncaught error: %s\n", error.what());
        uncaughtErrors()(QString::fromUtf8(error.what()));
    }
}
