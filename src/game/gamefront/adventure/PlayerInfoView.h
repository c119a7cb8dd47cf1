#pragma once

#include "game/ui/gamefront/adventure/PlayerInfoUI.h"
#include "routes/adventure.h"

/// One seat of the arena, as it stood when the popup opened: its rewards, its holder and the challenge.
class PlayerInfoView : public PlayerInfoUI {
public:
    PlayerInfoView();
    void init(const PlayerInfoArgs& args);

private:
    void challenge();
    void onAttackComplete(const Value& answer);

    QString seatId;
    Ref<PassportVO> holder;
};
