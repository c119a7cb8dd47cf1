/*
 * Enters the contact screen, the bug feature's only one.
 */
#include "game/gamefront/bug/ContactInfoView.h"
#include "utils/test/Screens.h"

void screens::addBug(PanelTable& table) {
    table.add<ContactInfoView>();
}
