#pragma once

#include "game/ui/gamefront/event/EventListUI.h"
#include "routes/event.h"

/// The daily bonuses and the running celebrations: a list, and a pane for the entry selected.
class EventListView : public EventListUI {
public:
    EventListView();
    void init(const EventListArgs& args);

private:
    void showEntry(const Value& entry);
    void showOnly(const Node& chosen);
    void refresh();
};
