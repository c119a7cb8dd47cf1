#pragma once

#include "core/global/PanelManager.h"

/// Enters every screen of the game into the table.
void registerScreens(PanelTable& table);

// One file a feature, in screens/.
namespace screens {
void addCommon(PanelTable& table);
void addLogin(PanelTable& table);
void addBattle(PanelTable& table);
void addIndex(PanelTable& table);
void addInfo(PanelTable& table);
void addChat(PanelTable& table);
void addFriend(PanelTable& table);
void addConfig(PanelTable& table);
void addHero(PanelTable& table);
void addTech(PanelTable& table);
void addSkill(PanelTable& table);
void addEquip(PanelTable& table);
void addItem(PanelTable& table);
void addShop(PanelTable& table);
void addAdventure(PanelTable& table);
void addRank(PanelTable& table);
void addEvent(PanelTable& table);
void addBonus(PanelTable& table);
void addFestivity(PanelTable& table);
void addBug(PanelTable& table);
} // namespace screens
