#include "game/gamefront/item/ItemAlertView.h"
#include "game/gamefront/item/ItemCDKeyView.h"
#include "game/gamefront/item/ItemIncludeView.h"
#include "game/gamefront/item/ItemInfoView.h"
#include "game/gamefront/item/SortItemView.h"
#include "utils/test/Screens.h"

void screens::addItem(PanelTable& table) {
    table.add<ItemAlertView, ItemCDKeyView, ItemIncludeView, ItemInfoView, SortItemView>();
}
