#pragma once

#include "game/ui/Kit.h"

// The furniture of the modes that stand in the open before their scene.

inline const Place modeTitle = at(440, 12, 400, 72);
inline const Place modeExit = at(1182, 10, 86, 86).named("close");
inline const Place modeRule = at(16, 10, 92, 92);

/// A word picture on the title ribbon, 400 × 72.
class TitleRibbon : public Node {
public:
    using Props = IconProps;
    explicit TitleRibbon(const Props& props) {
        add<Image>(at(0, 0, 400, 72), {"png.dialog.标题背景"});
        add<Words>(centredAt(200, 36, 250, 42), props);
    }
};
