#pragma once

#include "game/ui/Kit.h"

/// _mcTech<side>_1 is a side's buff, _mcTech<side>_0 its debuff.
struct TechBuffUI : UIClip {
    CONTROL(Icon, _mcTech0_1, at(170, 800, 302, 170).faded(0));
    CONTROL(Icon, _mcTech0_0, at(376, 300, 151, 170).faded(0));
    CONTROL(Icon, _mcTech1_1, at(680, 800, 302, 170).faded(0));
    CONTROL(Icon, _mcTech1_0, at(886, 300, 151, 170).faded(0));
};
