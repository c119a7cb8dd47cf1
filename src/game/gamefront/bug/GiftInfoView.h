#pragma once

#include "game/ui/gamefront/bug/GiftInfoUI.h"

/// The event screen's pane that redeems a gift code.
class GiftInfoView : public GiftInfoUI {
public:
    GiftInfoView();
    void start();

    /// The server's customer-service contact; without one the pane is not offered.
    static QString serverContact();
};
