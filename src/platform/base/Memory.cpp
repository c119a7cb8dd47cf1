#include "base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace memory {
namespace {

qsizetype sinceHandedBack = 0;

} // namespace

void letGo(qsizetype bytes) {
    sinceHandedBack += bytes;
}

qsizetype letGoSoFar() {
    return sinceHandedBack;
}

void handBack() {
    // A few milliseconds when there is much to give back, and a fight lets go of pictures all the time.
    constexpr qsizetype worthIt = 16 << 20;
    if (sinceHandedBack < worthIt)
        return;
    sinceHandedBack = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace memory
