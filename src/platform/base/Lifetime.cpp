/*
 * Tokens share one flag, made on demand; end() clears it before the clean-ups run, last added
 * first, and these may register new ones.
 */
#include "base/Lifetime.h"

Lifetime::Token Lifetime::token() {
    if (!current.alive)
        current.alive = std::make_shared<bool>(true);
    return current;
}

void Lifetime::onEnd(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void Lifetime::end() {
    if (current.alive)
        *std::exchange(current.alive, nullptr) = false;
    const auto due = std::exchange(cleanUps, {});
    for (auto it = due.rbegin(); it != due.rend(); ++it)
        (*it)();
}
