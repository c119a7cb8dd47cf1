#pragma once

#include "db/RecordTypes.h"
#include "game/ui/gamefront/battle/BattleWarItemUI.h"

/// A battle on the campaign map.
class BattleWarItemView : public BattleWarItemUI {
public:
    BattleWarItemView();

    void setDataSource(const Ref<WarBattleVO>& warBattle);
    /// The scene holds the nodes' pictures.
    void setScene(const Ref<WarSceneVO>& scene);
    /// Open to the player.
    bool passed() const { return _mcIcon.index() == 1; }
    void setPassed(bool passed);
    /// The bouncing arrow.
    void showTip(bool on);

private:
    void gc() override { showTip(false); }
    void showPicture();
    void bounce();

    Ref<WarBattleVO> battle;
    Ref<WarSceneVO> objScene;
};
