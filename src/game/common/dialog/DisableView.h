#pragma once

#include "game/ui/common/dialog/DisableUI.h"
#include "routes/stock.h"

/// The busy cover: the popups' mask keeps taps away while a call is out.
class DisableView : public DisableUI {
public:
    DisableView() { setAutoAlpha(0); }
    void init(const DisableArgs& args);
};
