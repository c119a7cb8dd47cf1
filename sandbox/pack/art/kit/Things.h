#pragma once

#include "kit/Canvas.h"

namespace art {

/// Draws the named thing into a 100 × 100 square; false when there is no such thing. `dye` may be invalid.
bool drawThing(Canvas& canvas, const QString& name, QColor dye);

} // namespace art
