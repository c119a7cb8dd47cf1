/*
 * Enters the shared dialogs into the table; ConfirmView has no header of its own here and comes in
 * with another.
 */
#include "game/common/dialog/AlertView.h"
#include "game/common/dialog/DisableView.h"
#include "game/common/dialog/TipConfirmView.h"
#include "game/common/group/tip/TaskDialogView.h"
#include "utils/test/Screens.h"

void screens::addCommon(PanelTable& table) {
    table.add<AlertView, ConfirmView, TipConfirmView, DisableView, TaskDialogView>();
}
