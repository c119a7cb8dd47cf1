/*
 * Enters the settings, help and wiki screens, and ExitView, which Test::onKeyPress opens on Escape
 * or Back.
 */
#include "routes/config.h"
#include "game/gamefront/config/ExitView.h"
#include "game/gamefront/config/UserConfigView.h"
#include "game/gamefront/config/help/HelpView.h"
#include "game/gamefront/config/wiki/WikiView.h"
#include "utils/test/Screens.h"

void screens::addConfig(PanelTable& table) {
    table.add<ExitView, UserConfigView, HelpView, WikiView>();
}
