#pragma once

#include "game/ui/gamefront/adventure/QualifierResultUI.h"
#include "routes/adventure.h"

/// Announces one round of the tournament. Each round has an instance of its own, which keeps that round's fight.
class QualifierResultView : public QualifierResultUI {
public:
    void init();

private:
    void showBye();
    void showFight(const Ref<PKResultVO>& fight, bool won);
};
