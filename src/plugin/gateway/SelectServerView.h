#pragma once

#include "game/ui/plugin/gateway/SelectServerUI.h"

/// The whole list of servers to choose from.
class SelectServerView : public SelectServerUI {
public:
    SelectServerView();
    void init(const SelectServerArgs& args);

private:
    Callback<const ServerEntry&> callback;
};
