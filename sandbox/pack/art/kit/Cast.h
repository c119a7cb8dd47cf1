#pragma once

#include "kit/Figure.h"

namespace art {

/// The look of the character of that name. One who is not in the cast gets a look made up from the name.
Figure figureOf(const QString& name);
bool isInCast(const QString& name);

} // namespace art
