#pragma once

#include "db/Records.h"

namespace ComponentUtils {

/// The catalogue's text for an error such as "passport_login.3", else the id itself.
/// An error that calls for charging also opens the screen for it.
QString getErrorMessage(const QString& errorId);
/// The charge screen, or the first-charge gift for a player who has never charged.
void showCharge(bool shortage = false);
/// The current war's guide; the first hero while there is none, or no player yet.
Ref<HeroVO> getGuideHero();

} // namespace ComponentUtils
