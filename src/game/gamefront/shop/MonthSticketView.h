/*
 * Shows the first two month cards of the database side by side, and draws both again whenever a
 * card is charged or its daily gold is drawn.
 */
#pragma once

#include "game/Game.h"
#include "game/ui/gamefront/shop/MonthTicketUI.h"
#include "routes/shop.h"

/// The two month cards.
class MonthSticketView : public MonthTicketUI {
public:
    void init() {
        listen({PassportEvent::MONTHLYCHARGE_UPDATE, PassportEvent::MONTHLYDRAW_UPDATE}, [this] { showCards(); });
        showCards();
        open();
    }

private:
    void showCards() {
        _mcMonth1.setDataSource(App::db->itemchargemonthly.value(0));
        _mcMonth2.setDataSource(App::db->itemchargemonthly.value(1));
    }
};
