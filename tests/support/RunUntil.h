#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <gtest/gtest.h>

/// Runs the event loop until the condition holds, and fails the test if it never does.
inline void runUntil(const std::function<bool()>& done) {
    for (const QDeadlineTimer limit(10'000); !done();) {
        ASSERT_FALSE(limit.hasExpired());
        QCoreApplication::processEvents();
    }
}
