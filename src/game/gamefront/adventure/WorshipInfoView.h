#pragma once

#include "game/ui/common/dialog/OnlineInfoUI.h"
#include "routes/adventure.h"

/// One of worship's rewards, and its claim.
class WorshipInfoView : public OnlineInfoUI {
public:
    WorshipInfoView();

    void init(const WorshipInfoArgs& args);

private:
    void onBtnOk();

    QString id;
};
