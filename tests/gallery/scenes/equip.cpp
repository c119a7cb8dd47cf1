/*
 * Sets up the equipment scenes: info cards, the bag, bulk sale, upgrading and merging. The slot
 * and item keys come from the staged hero or are fixed ids, and the helpers return scenes or drive
 * the client through the taps that several entries share.
 */
#include "routes/equip.h"
#include "gallery/Scenes.h"
#include "support/Gear.h"

namespace {

EquipSlotArgs weaponSlot(const Client& game) {
    // Slot index 0 goes with equip1: the index counts from zero and the fields from one, so the
    // two must change together.
    return {0, stagedHero(game).id, stagedHero(game).equip1};
}

Scene card(const QString& name, const QString& equipId, double code) {
    // The arguments are captured by copy since the scene runs after this call has returned. The
    // lookup stays inside the lambda so that App::db is read when the scene runs, not while the
    // table is built.
    return {name, [=](Client& game) { game.open<EquipInfoView>({App::db->get<EquipVO>(equipId), code}); }};
}

void enhance(Client& game, const QString& key) {
    game.open<EquipUpgradeView>({.equipId = key});
    game.ui.tap("EquipUpgradeView._btnQuick");
    game.ui.advance(800);
}

void bulkSale(Client& game) {
    game.open<EquipBagListView>();
    game.ui.tap("EquipBagListView._btnSellEquip");
    game.ui.tap("SellItemView._mcType3");
}

void chooseFragments(Client& game, bool add) {
    game.open<EquipMergeView>();
    game.ui.tap("EquipMergeView._btnAdd");
    // Without this tap the selection view stays open, which is the state EquipMergeSelectView
    // needs.
    if (add)
        game.ui.tap("EquipMergeSelectView._mcList.0._btnUse");
    game.ui.rest();
}

void pagedBag(Client& game) {
    // Has to be set before the view opens, because the tap below needs the page control.
    Config::deviceType = Config::DEVICE_IOS;
    game.open<EquipBagListView>();
    game.ui.tap("EquipBagListView._mcPage._btnRight");
}

const Scenes equip{
    card("EquipInfoView", "equip_10", 2015),
    card("EquipInfoView-special", "equip_29", 5),
    {"EquipShipInfoView", [](Client& game) { game.open<EquipShipInfoView>(weaponSlot(game)); }},
    {"EquipShipInfoView-timed", [](Client& game) { game.open<EquipShipInfoView>({.equipId = "equip_33:1"}); }},
    {"EquipBagListView", [](Client& game) { game.open<EquipBagListView>(); }},
    {"EquipBagListView-paged", pagedBag},
    {"SellItemView", bulkSale},
    {"EquipListAddView", [](Client& game) { game.open<EquipListAddView>(weaponSlot(game)); }},
    {"EquipUpgradeView", [](Client& game) { game.open<EquipUpgradeView>(weaponSlot(game)); }},
    {"EquipUpgradeView-critical", [](Client& game) { enhance(game, stagedHero(game).equip1); }},
    {"EquipUpgradeView-special",
     [](Client& game) {
         enhance(game, stagedHero(game).equip5);
         // enhance() stops 800 after the tap; this lets the rest play out.
         game.ui.rest();
     }},
    {"EquipMergeView", [](Client& game) { chooseFragments(game, true); }},
    {"EquipMergeSelectView", [](Client& game) { chooseFragments(game, false); }},
};

} // namespace
