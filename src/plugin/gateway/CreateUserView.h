#pragma once

#include "game/ui/plugin/gateway/CreateUserUI.h"
#include "routes/login.h"

/// Names the lord and creates the role. It can be left in no other way.
class CreateUserView : public CreateUserUI {
public:
    CreateUserView();
    void init(const CreateUserArgs& args);

private:
    void onBtnRandom();
    void onBtnCreate();
    void onPlayerInit(const Value& answer);

    QString strHeroId;
};
