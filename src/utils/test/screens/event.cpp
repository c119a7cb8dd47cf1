/*
 * Enters the event list and the finance purchase screen.
 */
#include "game/gamefront/event/EventListView.h"
#include "game/gamefront/event/ItemFinanceBuyView.h"
#include "utils/test/Screens.h"

void screens::addEvent(PanelTable& table) {
    table.add<EventListView, ItemFinanceBuyView>();
}
