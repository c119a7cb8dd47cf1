#pragma once

#include <QDateTime>
#include <QTimeZone>

/// The device's time and zone. Handed in, so that tests turn it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the epoch.
    virtual double now() const = 0;
    /// Milliseconds from any fixed moment; unlike now() it never jumps.
    virtual double ticks() const = 0;
    virtual QTimeZone zone() const = 0;

    /// The calendar time of an instant in the device's zone.
    QDateTime local(double milliseconds) const;
};

class SystemClock final : public Clock {
public:
    double now() const override;
    double ticks() const override;
    QTimeZone zone() const override { return systemZone; }

private:
    QTimeZone systemZone = QTimeZone::systemTimeZone();
};

class ManualClock final : public Clock {
public:
    /// Wednesday 10 June 2026, 12:30 in China.
    static constexpr double defaultStart = 1781065800000;

    double now() const override { return start + passed; }
    double ticks() const override { return passed; }
    QTimeZone zone() const override { return QTimeZone(8 * 3600); }

    void advance(double milliseconds) { passed += milliseconds; }
    /// Sets the calendar time without making timers due.
    void setNow(double milliseconds) { start = milliseconds - passed; }

private:
    double start = defaultStart;
    double passed = 0;
};
