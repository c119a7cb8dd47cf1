#pragma once

#include "game/ui/gamefront/battle/BattleListInfoUI.h"
#include "routes/battle.h"

/// One battle of the campaign, and the start of its fights and sweeps.
class BattleListInfoView : public BattleListInfoUI {
public:
    BattleListInfoView();

    void init(const BattleListInfoArgs& args);

private:
    enum class Launch { Fight, Sweep };

    void initPanel();
    void onBtnExecute(Launch launch);
    void offerReset();
    void fight();
    void sweep();
    void onBattleComplete(const Value& answer);
    void onBattleSweepComplete();

    /// A callback that keeps this view alive: a retry's is never shown, so nothing else does.
    template <class... Args>
    Callback<Args...> surely(auto step) {
        return {life, [self = shared_from_this(), step = adaptHandler<Args...>(step)](Args... args) { step(args...); }};
    }

    Ref<WarBattleVO> battle;
    bool showDialog = false;
};
