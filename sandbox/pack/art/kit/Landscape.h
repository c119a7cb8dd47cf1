#pragma once

#include "kit/Canvas.h"

namespace art {

enum class Sky { Dawn, Day, Dusk, Night, Storm, Fire, Snow, Spirit };
enum class Site { Wilds, Palace, Wall, Arena, Camp, River, Grove, Peaks };

struct Scenery {
    Site site = Site::Wilds;
    Sky sky = Sky::Dusk;
    /// Decides the ridges, clouds and trees.
    QString seed;
    /// Looks down by that many pixels, which shows more ground and less sky.
    int tilt = 0;
};

/// An opaque backdrop. It is composed for 16:9; other shapes show its middle.
QImage landscape(const Scenery& scenery, QSize size = {1280, 720});

} // namespace art
