#include "game/gamefront/index/UnlockDialogView.h"
#include "utils/test/Screens.h"

void screens::addIndex(PanelTable& table) {
    table.add<UnlockDialogView>();
}
