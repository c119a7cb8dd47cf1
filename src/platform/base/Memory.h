#pragma once

#include <QtGlobal>

// Large pictures come and go, and the allocator keeps the pages that they leave free among what is still in use,
// so that a long run holds far more than its caches. What lets go of pictures says so; past a few megabytes the end
// of a frame gives the free pages back to the system.
namespace memory {

void letGo(qsizetype bytes);
/// Costs nothing until enough has been let go.
void handBack();

} // namespace memory
