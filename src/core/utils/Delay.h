#pragma once

namespace Utils {

/// Starts holding the cache's change events back, as during a fight, or releases them: each name once.
void setDelay(bool delay);

} // namespace Utils
