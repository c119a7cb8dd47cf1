#pragma once

#include "game/gamefront/event/Offer.h"
#include "game/ui/gamefront/event/EventItemUI.h"

/// The event screen's pane for a celebration. The screen hands it the record again after every claim.
class EventItemView : public EventItemUI {
public:
    EventItemView();
    void setDataSource(const Ref<CelebrationVO>& record);

private:
    void divideAt(double y);
    void showButton();
    void drawTier(EventTierUI& row, const CelebrationRules::Tier& tier, int index);
    void claimTier(int require, int index);
    void buyFinance(const ItemEntry& entry);

    Ref<CelebrationVO> celebration;
    QString kind;
};
