#pragma once

#include "game/gamefront/event/Offer.h"
#include "game/ui/gamefront/event/EventStickItemUI.h"

/// The event screen's pane for a programme whose steps are claimed one by one.
class EventStickItemView : public EventStickItemUI {
public:
    EventStickItemView();
    void setDataSource(const Ref<StickVO>& record);
    /// Stops the countdown.
    void stop();

private:
    enum class Kind { Level, Growth, Codes, Supply, Consume };

    bool isDaily() const { return kind == Kind::Supply || kind == Kind::Consume; }
    /// What the steps' requirements are compared with.
    double measure() const;
    bool isClaimed(const StickSettingVO& step) const;
    QString headerText() const;
    QString textOf(const StickSettingVO& step) const;
    Offer wayToEarn() const;

    void showHeader();
    void drawStep(StickStepUI& row, const Ref<StickSettingVO>& step, int index);
    void claim(const StickSettingVO& step, int index);
    void onBuy();
    void countDown();

    Ref<StickVO> programme;
    Kind kind = Kind::Level;
};
