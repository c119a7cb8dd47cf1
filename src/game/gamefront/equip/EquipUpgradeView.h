#pragma once

#include "game/ui/gamefront/equip/EquipUpgradeUI.h"
#include "routes/equip.h"

/// The copper that the next level of a piece at that level code costs.
double enhancementPrice(const EquipVO& equip, double code);

/// Raises the level of a piece with copper.
class EquipUpgradeView : public EquipUpgradeUI {
public:
    EquipUpgradeView();
    void init(const EquipSlotArgs& args);

private:
    void showPiece(double code);
    void enhance(const QString& mode);
    void onUpgradeComplete(int gained);
    void showChange(double before, double after);
    void showCritical(int extraLevels);

    QString equipId;
    Callback<> callback;
    Ref<EquipVO> equip;
};
