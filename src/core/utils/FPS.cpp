/*
 * Shows frame rate and memory use while on stage. The configured rate stands in until ten frames
 * have been measured, while memory is refreshed at every frame.
 */
#include "core/utils/FPS.h"

#include "Config.h"
#include "display/Runtime.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

double privateMemory() {
    double total = 0, resident = 0, shared = 0;
    // The kernel reports these in pages: total size, resident and shared. Only the last two are
    // used.
    std::ifstream("/proc/self/statm") >> total >> resident >> shared;
    return (resident - shared) * double(sysconf(_SC_PAGESIZE));
}

QString rateText(double rate) {
    return "FPS: " + QString::number(rate, 'f', 2);
}

} // namespace

QString bytesToString(double bytes) {
    constexpr double kb = 1024, mb = kb * kb;
    if (bytes < kb)
        return toText(bytes) + "b";
    const double amount = bytes / (bytes < mb ? kb : mb);
    // Keeps about three digits: 1536 bytes become 1.50kb, 20480 become 20.0kb and 204800 become
    // 200kb.
    return QString::number(amount, 'f', amount < 10 ? 2 : amount < 100 ? 1 : 0) + (bytes < mb ? "kb" : "mb");
}

void FPS::addedToStage() {
    fps.setText(rateText(Config::GAME_FPS));
    showMemory();
    tfTimer = Runtime::current().clock.ticks();
    Runtime::current().onFrame.connect(shown, [this] { onEnterFrame(); });
}

void FPS::onEnterFrame() {
    constexpr int frames = 10;
    if (++tfDelay == frames) {
        const double now = Runtime::current().clock.ticks();
        // Averages over ten frames: 200 ms for them reads as 50.00. The exchange makes this moment
        // the start of the next span.
        fps.setText(rateText(frames * 1000 / (now - std::exchange(tfTimer, now))));
        tfDelay = 0;
    }
    showMemory();
}

void FPS::showMemory() {
    const auto heap = mallinfo2();
    // Adds blocks mapped outside the heap, which `uordblks` leaves out.
    mem.setText("MEM: " + bytesToString(double(heap.uordblks + heap.hblkhd)) + "/" + bytesToString(privateMemory()));
}
