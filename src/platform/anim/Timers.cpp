/*
 * Keeps one list of timers, some counted in milliseconds and some in frames, and runs the due ones
 * on advance(). Arming retires any timer with the same owner and name, then adds the new one.
 * Retiring only blanks the owner token; entries leave the list at the end of advance(), so a
 * running call may arm or clear timers without disturbing the walk.
 */
#include "anim/Timers.h"

#include "base/Guard.h"

void Timers::doOnce(Lifetime& owner, const QString& name, double milliseconds, std::function<void()> call) {
    if (milliseconds >= 1) {
        arm(owner, {.name = name, .call = std::move(call), .interval = milliseconds});
        return;
    }
    // Even a call that runs at once replaces the pending timer of its name, which would otherwise
    // still fire later.
    clearTimer(owner, name);
    call();
}

void Timers::doLoop(Lifetime& owner, const QString& name, double milliseconds, std::function<void()> call) {
    arm(owner, {.name = name, .call = std::move(call), .repeats = true, .interval = std::max(1.0, milliseconds)});
}

void Timers::doFrameOnce(Lifetime& owner, const QString& name, int frames, std::function<void()> call) {
    arm(owner, {.name = name, .call = std::move(call), .inFrames = true, .interval = double(frames)});
}

void Timers::doFrameLoop(Lifetime& owner, const QString& name, int frames, std::function<void()> call) {
    arm(owner, {.name = name, .call = std::move(call), .inFrames = true, .repeats = true, .interval = double(frames)});
}

void Timers::arm(Lifetime& owner, Timer timer) {
    clearTimer(owner, timer.name);
    timer.owner = owner.token();
    timer.due = now(timer) + timer.interval;
    timers.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Timers::clearTimer(Lifetime& owner, const QString& name) {
    const Lifetime::Token token = owner.token();
    for (const auto& timer : timers)
        if (timer->owner == token && timer->name == name)
            timer->owner = {};
}

bool Timers::isArmed(Lifetime& owner, const QString& name) const {
    const Lifetime::Token token = owner.token();
    return std::ranges::any_of(timers, [&](const auto& timer) { return timer->owner == token && timer->name == name; });
}

void Timers::advance() {
    ++frame;
    std::vector<std::shared_ptr<Timer>> due;
    std::ranges::copy_if(timers, std::back_inserter(due), [&](const auto& timer) { return timer->due <= now(*timer); });
    // The longest overdue goes first: at tick 100, a timer due at 80 sorts as -20, ahead of one
    // due at 95 with -5. Equal ones keep their arming order.
    std::ranges::stable_sort(due, {}, [&](const auto& timer) { return timer->due - now(*timer); });
    for (const auto& timer : due) {
        if (!timer->owner)
            continue;
        // Retired before its call, so that isArmed() is already false inside it and the call may
        // arm the name anew.
        if (!timer->repeats)
            timer->owner = {};
        // A loop keeps its beat, but does not make up for the beats that it slept through.
        timer->due += timer->interval;
        // With an interval of 100 and due at 100, a run at tick 130 sets 200; a run at tick 350
        // finds 200 already past and sets 450.
        if (timer->due <= now(*timer))
            timer->due = now(*timer) + timer->interval;
        guarded(timer->call);
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });
}

std::optional<double> Timers::nextDue() const {
    std::optional<double> first;
    for (const auto& timer : timers) {
        const double wait = timer->inFrames ? 0 : std::max(0.0, timer->due - clock.ticks());
        if (timer->owner && (!first || wait < *first))
            first = wait;
    }
    return first;
}
