/*
 * Shows the bag's tabs, item pop-ups and the shops. The bag scenes share a factory that selects a
 * tab, and the compound scene runs that same function as its first step. Edits to the player or
 * device come before the view is opened.
 */
#include "routes/shop.h"
#include "gallery/Scenes.h"
#include "routes/item.h"
#include "ui/List.h"

namespace {

std::function<void(Client&)> bagTab(int tab) {
    return [=](Client& game) {
        game.open<ItemListView>();
        game.ui.tap("ItemListView._mcTab." + QString::number(tab));
    };
}

const Scenes bagAndShops{
    {"ItemListView-treasures", bagTab(1)},
    {"ItemListView-fragments", bagTab(2)},
    {"ItemListView-empty",
     [](Client& game) {
         // The bag is null here, not a list without entries, so the view has to cope with a
         // missing one.
         game.edit([](sandbox::Turn& turn) { turn.player().baguse = nullptr; });
         game.open<ItemListView>();
     }},
    {"ItemHeroView",
     [](Client& game) {
         game.open<ItemHeroView>({App::db->itemherobox[0]});
         // Selects the first hero through the list itself, without a tap.
         game.ui.get<ListBase>("ItemHeroView._mcList").setSelectedIndex(0);
     }},
    {"ItemDebrisCompoundView",
     [](Client& game) {
         // bagTab(3) only returns a function; the second pair of brackets runs it on this client.
         bagTab(3)(game);
         game.ui.tap("ItemListView._mcItem0.0._btnUse");
         game.ui.rest();
     }},
    {"ItemTransferSelectView", [](Client& game) { game.open<ItemTransferSelectView>({"itemtransfer_1"}); }},
    {"BuyVipItemView-limited", [](Client& game) { game.open<BuyVipItemView>({1}); }},
    {"BuyVipItemView-paged",
     [](Client& game) {
         Config::deviceType = Config::DEVICE_IOS;
         game.edit([](sandbox::Turn& turn) { turn.player().vip = 1; });
         game.open<BuyVipItemView>();
     }},
    {"ItemBuyView", [](Client& game) { game.open<ItemBuyView>({App::db->shop[0]}); }},
};

} // namespace
