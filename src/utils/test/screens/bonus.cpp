/*
 * Enters the daily, homework and online screens of the bonus feature into the table.
 */
#include "game/gamefront/bonus/DailyView.h"
#include "game/gamefront/bonus/HomeworkView.h"
#include "game/gamefront/bonus/OnlineInfoView.h"
#include "utils/test/Screens.h"

void screens::addBonus(PanelTable& table) {
    table.add<DailyView, HomeworkView, OnlineInfoView>();
}
