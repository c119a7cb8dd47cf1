#pragma once

#include "game/ui/common/dialog/OnlineInfoUI.h"
#include "routes/bonus.h"

/// The next gift for staying online.
class OnlineInfoView : public OnlineInfoUI {
public:
    OnlineInfoView();
    void init(const OnlineInfoArgs& args);

private:
    void onClaimed(const Value& answer);
};
