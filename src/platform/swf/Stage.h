#pragma once

#include "swf/Tags.h"

#include <map>

namespace swf {

struct Placement {
    quint16 character = 0;
    /// The frame on which it entered; a nested sprite plays from there.
    size_t since = 0;
    QTransform transform;
    double alpha = 1;
    bool visible = true;
    bool isMask = false;
};

/// What stands on a sprite's timeline, by depth.
using Stage = std::map<quint16, Placement>;

/// Carries out a tag that places, changes or removes something; ignores any other. Throws DecodeError.
void applyTag(Stage& stage, const Tag& tag, size_t frame);

} // namespace swf
