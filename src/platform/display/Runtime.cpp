/*
 * Each frame runs timers, tweens and listeners first, so that calls they queue still run in that
 * frame, before kept objects go.
 */
#include "display/Runtime.h"

#include "base/Checked.h"
#include "base/Guard.h"
#include "base/Memory.h"

namespace {
Checked<Runtime> running;
}

void RenderQueue::callLater(Callback<> call) {
    if (std::ranges::none_of(calls, [&](const auto& held) { return held.sameOrigin(call); }))
        calls.push_back(std::move(call));
}

void RenderQueue::flush() {
    // The queue is emptied before the calls run, so one that queues another leaves it for the next
    // flush.
    for (const auto& call : std::exchange(calls, {}))
        guarded(call);
}

Runtime::Runtime(Clock& clock, const QString& root) : clock(clock), fetcher(root, timers) {
    running = this;
}

Runtime::~Runtime() {
    // Swept while current() still answers, as a destructor may ask for it.
    sweep();
    running = nullptr;
}

Runtime& Runtime::current() {
    return *running;
}

void Runtime::frame() {
    timers.advance();
    tweens.advance();
    guarded([this] { onFrame(); });
    render.flush();
    sweep();
    memory::handBack();
}

void Runtime::sweep() {
    // A destructor may keep further objects, so this repeats until none are left.
    while (!dying.empty())
        std::exchange(dying, {});
}

std::optional<double> Runtime::nextWork() const {
    if (tweens.busy() || !onFrame.empty() || !render.empty() || !dying.empty())
        return 0;
    return timers.nextDue();
}
