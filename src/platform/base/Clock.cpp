/*
 * Reads time as milliseconds: now() follows the system's calendar time, ticks() the steady clock,
 * and local() converts an instant to the clock's zone.
 */
#include "base/Clock.h"

#include "base/Number.h"

#include <chrono>

QDateTime Clock::local(double milliseconds) const {
    return QDateTime::fromMSecsSinceEpoch(toInt64(milliseconds), zone());
}

double SystemClock::now() const {
    return double(QDateTime::currentMSecsSinceEpoch());
}

double SystemClock::ticks() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
