/*
 * Takes an m3 above 0 as the sign of an earlier charge.
 */
#include "game/common/Charge.h"

#include "game/Game.h"
#include "routes/shop.h"

void goToCharge() {
    if (App::db->passport->m3 > 0)
        App::dialog->showPanel<ChargeM2View>();
    else
        App::dialog->showPanel<FirstChargeView>();
}
