/*
 * Fills the panel table, one call a feature; a screen with a route but no entry here gets a toast
 * instead of a panel when it is shown.
 */
#include "utils/test/Screens.h"

void registerScreens(PanelTable& table) {
    using namespace screens;
    addCommon(table);
    addLogin(table);
    addBattle(table);
    addIndex(table);
    addInfo(table);
    addChat(table);
    addFriend(table);
    addConfig(table);
    addHero(table);
    addTech(table);
    addSkill(table);
    addEquip(table);
    addItem(table);
    addShop(table);
    addAdventure(table);
    addRank(table);
    addEvent(table);
    addBonus(table);
    addFestivity(table);
    addBug(table);
}
