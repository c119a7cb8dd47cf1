#pragma once

#include "kit/Figure.h"

/// A figure's head, about 80 units wide, with the origin between the eyes.
namespace art {

/// What hangs behind the shoulders: long hair, plumes, ribbons.
void drawBehindHead(Canvas& canvas, const Figure& figure);
void drawHead(Canvas& canvas, const Figure& figure);

} // namespace art
