#pragma once

#include "kit/Canvas.h"

namespace art {

/// One moment of a skill's animation, 320 × 320 around its centre; `time` runs from 0 to 1.
/// `kind` is slash, sweep, thrust, arrows, fire, lightning, ice, water, wind, quake, roar or aura.
QImage effectFrame(const QString& kind, QColor colour, double time);

} // namespace art
