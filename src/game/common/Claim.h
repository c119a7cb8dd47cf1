#pragma once

#include "display/Node.h"

/// Where the player stands with a reward.
enum class Claim {
    /// There is nothing to offer.
    None,
    /// Its condition is not met.
    Locked,
    /// It is not due yet.
    Early,
    Ready,
    Claimed
};

inline Claim claimOf(bool claimed, bool reached, Claim otherwise = Claim::Locked) {
    return claimed ? Claim::Claimed : reached ? Claim::Ready : otherwise;
}

/// Shows the one of a reward's controls that fits: the button, which is disabled while early, the stamp or the lock.
inline void showClaim(Claim claim, Node& button, Node& stamp, Node* lock = nullptr) {
    button.setVisible(claim == Claim::Ready || claim == Claim::Early);
    button.setDisabled(claim == Claim::Early);
    stamp.setVisible(claim == Claim::Claimed);
    if (lock)
        lock->setVisible(claim == Claim::Locked);
}
