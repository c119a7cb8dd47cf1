#pragma once

#include "game/ui/gamefront/index/CharacterInfoUI.h"

/// The main screen's top bar: the lord, the purse and the icons of what is running.
class CharacterInfo : public CharacterInfoUI {
public:
    CharacterInfo();

    void update();

protected:
    void addedToStage() override;
    void gc() override;

private:
    void updateCharge();
    void updateCampaign();
    void updateFestivity();
    void updateGiftCode();

    /// The login for which the gift-code button was decided.
    Ref<PassportVO> decidedFor;
};
