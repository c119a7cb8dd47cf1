#pragma once

#include "game/ui/common/dialog/TipConfirmUI.h"
#include "routes/stock.h"

/// The toast: a line that rises into view and leaves by itself.
class TipConfirmView : public TipConfirmUI {
public:
    TipConfirmView();
    void init(const MessageArgs& args);

private:
    void onCloseTween(std::function<void()> done) override;
};
