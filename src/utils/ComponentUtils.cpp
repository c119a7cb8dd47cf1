/*
 * Turns error ids into text for the player and chooses the charge screen and the guide hero,
 * working on the records in App::db. Looking up a message can open a panel, because the error
 * lookup calls showCharge itself.
 */
#include "utils/ComponentUtils.h"

#include "App.h"
#include "core/global/PanelManager.h"
#include "db/DataBase.h"
#include "routes/shop.h"

QString ComponentUtils::getErrorMessage(const QString& errorId) {
    // For "passport_login.3" this fetches the record "action_passport_login" and then its error
    // number 3.
    const auto action = App::db->get<ActionVO>("action_" + errorId.section(u'.', 0, 0));
    bool numbered = false;
    const int number = errorId.section(u'.', 1, 1).toInt(&numbered);
    const auto error = action && numbered ? action->errors.value(number) : nullptr;
    if (!error)
        return errorId;
    if (error->guide && App::db->passport)
        showCharge(true);
    return error->errorName;
}

// Needs a passport, which getErrorMessage checks before it calls.
void ComponentUtils::showCharge(bool shortage) {
    if (App::db->passport->m3 > 0)
        App::dialog->showPanel<ChargeM2View>({.shortage = shortage});
    else
        App::dialog->showPanel<FirstChargeView>();
}

Ref<HeroVO> ComponentUtils::getGuideHero() {
    const Ref<PassportVO> player = App::db->passport;
    const auto war = player ? App::db->get<WarVO>(player->currentwar.section(u'.', 0, 0)) : nullptr;
    return war && war->tipHero ? war->tipHero : App::db->hero.value(0);
}
