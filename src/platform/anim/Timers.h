#pragma once

#include "base/Clock.h"
#include "base/Lifetime.h"

#include <optional>

/// Calls that run with a frame, keyed by owner and name: arming a key again replaces what it held.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock(clock) {}

    /// A delay under 1 ms runs at once.
    void doOnce(Lifetime& owner, const QString& name, double milliseconds, std::function<void()> call);
    void doLoop(Lifetime& owner, const QString& name, double milliseconds, std::function<void()> call);
    void doFrameOnce(Lifetime& owner, const QString& name, int frames, std::function<void()> call);
    void doFrameLoop(Lifetime& owner, const QString& name, int frames, std::function<void()> call);
    void clearTimer(Lifetime& owner, const QString& name);
    bool isArmed(Lifetime& owner, const QString& name) const;

    void advance();
    /// Milliseconds until the first is due.
    std::optional<double> nextDue() const;

private:
    struct Timer {
        Lifetime::Token owner;
        QString name;
        std::function<void()> call;
        bool inFrames, repeats;
        double interval, due;
    };

    double now(const Timer& timer) const { return timer.inFrames ? frame : clock.ticks(); }
    void arm(Lifetime& owner, Timer timer);

    const Clock& clock;
    std::vector<std::shared_ptr<Timer>> timers;
    double frame = 0;
};
