#pragma once

#include "game/ui/gamefront/battle/BattleListUI.h"
#include "routes/battle.h"

/// The campaign map: the battles of one war at a time.
class BattleListView : public BattleListUI {
public:
    BattleListView();

    void init(const BattleListArgs& args);

private:
    void onShowTween() override;
    void onCloseTween(std::function<void()> done) override;

    void onBtnList(int step);
    void onShowWarScene(const Ref<WarVO>& war);
    void updateWarStatus();
    void updateWarStars();

    /// The battle that the arrow marks.
    QString strWarId;
    Ref<WarVO> objSelectedWar;
};
