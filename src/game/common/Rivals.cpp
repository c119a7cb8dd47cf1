/*
 * Finds the hero at position 0 of a player's line-up and lets a button show it.
 */
#include "game/common/Rivals.h"

#include "game/Game.h"
#include "routes/hero.h"

Ref<PlayerHeroVO> leaderOf(const Ref<PassportVO>& player) {
    return player ? player->stagefighter.value(0).as<PlayerHeroVO>() : nullptr;
}

void offerLineUp(Node& button, const Ref<PassportVO>& player) {
    const auto leader = leaderOf(player);
    button.setDisabled(!leader);
    // Captures copies, because the click comes after this call has returned.
    button.onClick = [=] { App::dialog->showPanel<HeroShipInfoView>({player, leader}, false); };
}
