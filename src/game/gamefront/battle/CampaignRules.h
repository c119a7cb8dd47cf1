#pragma once

#include "db/Records.h"

// A battle's id is its war's id, a point and its place in the war from 0: "war_3.2".
namespace campaign {

/// The newest battle open to the player.
QString currentBattleId();
/// The first war when the id names none.
Ref<WarVO> warOf(const QString& battleId);
/// "last" when there is none.
QString nextBattleId(const QString& battleId);
bool isOpen(const WarVO& war, int battleIndex);

/// 0 until the battle has been won.
int starsOf(const WarBattleVO& battle);
int starsOf(const WarVO& war);
double triesLeft(const WarBattleVO& battle);

/// The story's clauses, cut into columns of eight characters.
Texts splitDialog(const QString& story);

/// The last `gained` points of the player's experience crossed into the present level.
bool raisedLevel(double gained);

} // namespace campaign
