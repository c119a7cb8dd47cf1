#pragma once

#include "db/Records.h"

namespace Stars {

/// What the player's activated stars add, by the attribute's uuid.
QHash<QString, double> bonuses(const PassportVO& player);
/// The id of the technology that a star belongs to.
QString techOf(const QString& starId);
int countActive(const PassportVO& player, const TechVO& tech);

} // namespace Stars
