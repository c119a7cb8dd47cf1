#pragma once

#include "db/Records.h"

class Node;

// Other players, as their public records show them. Both take a missing record.

/// The first of the line-up, if there is one.
Ref<PlayerHeroVO> leaderOf(const Ref<PassportVO>& player);
/// Has the button open that line-up over whatever is shown, and disables it when there is none.
void offerLineUp(Node& button, const Ref<PassportVO>& player);
