#pragma once

#include "db/RecordTypes.h"
#include "game/ui/gamefront/battle/fight/TechBuffUI.h"

/// Shows the technologies that strengthen and weaken the two sides, before the first blow.
class TechBuffView : public TechBuffUI {
public:
    struct Side {
        Ref<TechVO> debuff, buff;

        bool complete() const { return debuff && buff; }
    };

    /// `done` runs at once unless one side has both.
    void showTechBuff(const Side& left, const Side& right, Callback<> done);
    void gc() override;

private:
    void rise(Callback<> done);
    void moveAll(double seconds, const Tween& to, std::function<void()> done);

    const std::array<Image*, 4> pictures{&_mcTech0_0, &_mcTech0_1, &_mcTech1_0, &_mcTech1_1};
};
