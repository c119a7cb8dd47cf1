/*
 * Lists privileges as one striped line of text each.
 */
#pragma once

#include "game/ui/Kit.h"

struct PrivilegeUI : UIClip {
    PrivilegeUI()
        : UIClip(780, 50) {}

    CONTROL(Image, _mcStripe, at(0, 0, 780, 50), {.grid = 12});
    CONTROL(Label, _tfDesc, at(16, 0, 748, 50), {.size = theme::heading, .align = Align::Center});
};

struct VipListItemUI : UIClip {
    using Privileges = List<PrivilegeUI, QString>;

    /* Does not scroll itself and starts at the origin, leaving place and scrolling to its owner. */
    CONTROL(Privileges, _mcList0, at(), {.scrolls = false});
};
