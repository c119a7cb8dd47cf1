/*
 * Fills a row from a player's record or from a bare name; both ways set the same five parts, so a
 * row can switch between them without leftovers.
 */
#include "game/gamefront/friend/PlayerRow.h"

#include "game/common/Rivals.h"

void PlayerRow::showPlayer(const Ref<PassportVO>& player) {
    const auto leader = leaderOf(player);
    _mcInfo.setDataSource(leader ? leader->templateDict() : Ref<HeroVO>());
    _tfName.setText(player->name);
    _tfLv.setText("Lv." + toText(orZero(player->level)));
    _tfVip.setNumber(player->vip);
    _mcLv.setVisible(true);
}

void PlayerRow::showStranger(const QString& name) {
    _mcInfo.clear();
    _tfName.setText(name);
    _tfLv.setText("??");
    _tfVip.setText("??");
    _mcLv.setVisible(false);
}
