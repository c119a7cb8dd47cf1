#pragma once

#include "kit/Canvas.h"
#include "kit/Noise.h"

/// Scenery. Each piece stands on the origin.
namespace art {

/// The light that a piece stands in: its colours sink into `haze` by `distance`, from 0 to 1.
struct Air {
    QColor haze = ink;
    double distance = 0;
    QColor operator()(QColor colour) const { return mix(colour, haze, distance); }
};

/// Storeys of red pillars under swept roofs; a storey is about 62 high.
void hall(Canvas& canvas, double width, int storeys, Air air, QColor tiles = iron);
void rampart(Canvas& canvas, double width, double height, Air air);
void terrace(Canvas& canvas, double width, double height, Air air);
void tent(Canvas& canvas, Air air);
void warFlag(Canvas& canvas, double height, QColor cloth, Air air, const QString& letter = {});
void warShip(Canvas& canvas, Air air);
void brazier(Canvas& canvas, Air air);
/// About 200 high.
void tree(Canvas& canvas, Dice& dice, QColor leaves, Air air);

} // namespace art
