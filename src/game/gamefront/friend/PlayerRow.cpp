#include "game/gamefront/friend/PlayerRow.h"

void PlayerRow::showPlayer(const PassportVO& player) {
    const auto leader = player.stagefighter.value(0).as<PlayerHeroVO>();
    _mcInfo.setDataSource(leader ? leader->templateDict() : Ref<HeroVO>());
    _tfName.setText(player.name);
    _tfLv.setText("Lv." + toText(orZero(player.level)));
    _tfVip.setNumber(player.vip);
    _mcLv.setVisible(true);
}

void PlayerRow::showStranger(const QString& name) {
    _mcInfo.clear();
    _tfName.setText(name);
    _tfLv.setText("??");
    _tfVip.setText("??");
    _mcLv.setVisible(false);
}
