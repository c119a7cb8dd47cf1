/*
 * Enters the item screens into the table.
 */
#include "game/gamefront/item/ItemAlertView.h"
#include "game/gamefront/item/ItemCDKeyView.h"
#include "game/gamefront/item/ItemDebrisCompoundView.h"
#include "game/gamefront/item/ItemHeroView.h"
#include "game/gamefront/item/ItemIncludeView.h"
#include "game/gamefront/item/ItemInfoView.h"
#include "game/gamefront/item/ItemListView.h"
#include "game/gamefront/item/ItemTransferSelectView.h"
#include "game/gamefront/item/SellItemView.h"
#include "game/gamefront/item/SortItemView.h"
#include "utils/test/Screens.h"

void screens::addItem(PanelTable& table) {
    // The first call takes the alert, code, content, information, sorting and selling screens; the
    // second takes the list and the hero, debris and transfer screens.
    table.add<ItemAlertView, ItemCDKeyView, ItemIncludeView, ItemInfoView, SortItemView, SellItemView>();
    table.add<ItemListView, ItemHeroView, ItemDebrisCompoundView, ItemTransferSelectView>();
}
