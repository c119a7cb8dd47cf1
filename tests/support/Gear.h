#pragma once

#include "support/Client.h"

/// The hero at that place of the line-up.
inline PlayerHeroVO& stagedHero(const Client& game, int place = 0) {
    return *game.player().getPlayerhero(game.player().stagefighter[place].text());
}
