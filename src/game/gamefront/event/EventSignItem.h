#pragma once

#include "game/ui/gamefront/event/EventSignItemUI.h"

/// The event screen's pane for the monthly sign-in: a card a day from each of three programmes.
class EventSignItem : public EventSignItemUI {
public:
    EventSignItem();
    void start();

private:
    void showTab(int tab);
    void drawCard(SignCardUI& card, const Ref<StickSettingVO>& step, int place);
};
