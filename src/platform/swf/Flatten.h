#pragma once

#include "assets/AssetLibrary.h"
#include "swf/Tags.h"

namespace swf {

/// The frames of a sprite with everything nested in it played out. A sprite of one frame lasts as long as the
/// longest animation that it holds. Throws DecodeError.
Sprite flatten(const Dictionary& dictionary, quint16 id);

} // namespace swf
