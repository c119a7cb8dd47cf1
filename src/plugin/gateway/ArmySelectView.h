#pragma once

#include "game/ui/plugin/gateway/ArmySelectUI.h"
#include "routes/login.h"

/// A new player picks one of three starting heroes.
class ArmySelectView : public ArmySelectUI {
public:
    ArmySelectView();
    void init();

private:
    void onHeroSelect(int index);

    Ref<HeroVO> hero;
};
