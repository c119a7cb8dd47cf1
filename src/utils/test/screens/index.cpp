/*
 * Enters the game's front view and the personal and unlock dialogs into the table.
 */
#include "game/gamefront/GameFrontView.h"
#include "game/gamefront/index/PersonalInfoView.h"
#include "game/gamefront/index/UnlockDialogView.h"
#include "utils/test/Screens.h"

void screens::addIndex(PanelTable& table) {
    table.add<GameFrontView, PersonalInfoView, UnlockDialogView>();
}
