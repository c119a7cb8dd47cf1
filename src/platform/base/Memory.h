#pragma once

#include <QtGlobal>
#include <utility>

// Large pictures come and go, and the allocator keeps the pages that they leave free among what is still in use,
// so that a long run holds far more than its caches. What lets go of pictures says so; past a few megabytes the end
// of a frame gives the free pages back to the system.
namespace memory {

void letGo(qsizetype bytes);
/// Costs nothing until enough has been let go.
void handBack();
/// What has been let go since pages were last handed back.
qsizetype letGoSoFar();

/// An entry of a cache, which says what it weighs as let go when the cache drops it, but only where the cache held
/// the last copy: the pixels of a picture that a node still shows, or of a copy that is the picture itself, stay.
/// Never copied, or each copy would say so.
template <class T>
struct Held {
    T value;
    qsizetype bytes;

    Held(T value, qsizetype bytes) : value(std::move(value)), bytes(bytes) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (value.isDetached())
            letGo(bytes);
    }
};

} // namespace memory
