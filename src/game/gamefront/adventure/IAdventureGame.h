#pragma once

#include "service/rtmfp/RtmfpResponder.h"

/// A mini-game as its popup sees it. The game plays the round; the popup talks to the server, and resets the game
/// when a call is refused.
class IAdventureGame {
public:
    static constexpr double fade = 0.3;
    enum Outcome { Lost, Won };

    virtual ~IAdventureGame() = default;
    /// Ends whatever is under way, and offers a new start.
    virtual void resetGame() = 0;

    /// Gets what to run once the server has accepted the start.
    Callback<OnAnswer> startHandler;
    /// Gets the outcome, and what to run on the answer.
    Callback<Outcome, OnAnswer> stopHandler;
    /// A round begins. It may reset the game.
    Callback<> updateHandler;
};
