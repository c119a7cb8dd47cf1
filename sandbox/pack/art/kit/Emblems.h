#pragma once

#include "kit/Canvas.h"

namespace art {

/// A cropped picture of a thing, about 190 pixels across. `motif` is the name of a drawn thing ("ingot", "scroll",
/// "sword"…: see Things.cpp), an emoji, or else characters to be lettered. `colour` dyes what can be dyed.
QImage emblem(const QString& motif, QColor colour = {});
/// The same, cast in one metal.
QImage cast(const QString& motif, QColor material = gold);

} // namespace art
