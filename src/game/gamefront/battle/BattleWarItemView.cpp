/*
 * Draws one battle on the map and opens its panel on a click, if the player may enter it. Battle
 * and scene come in separate calls, so both setters try showPicture, which does nothing until it
 * has the two.
 */
#include "game/gamefront/battle/BattleWarItemView.h"

#include "game/Game.h"
#include "game/gamefront/battle/CampaignRules.h"
#include "routes/battle.h"

BattleWarItemView::BattleWarItemView() {
    _mcSelected.setRotation(90);
    onClick = [this] {
        if (passed())
            App::dialog->showPanel<BattleListInfoView>({battle});
    };
}

void BattleWarItemView::setDataSource(const Ref<WarBattleVO>& warBattle) {
    battle = warBattle;
    if (!battle)
        return;
    const int stars = campaign::starsOf(*battle);
    _tfName.setText(battle->name);
    _mcStar.setVisible(stars > 0);
    _mcStar.setIndex(stars - 1);
    showPicture();
}

void BattleWarItemView::setScene(const Ref<WarSceneVO>& scene) {
    objScene = scene;
    showPicture();
}

void BattleWarItemView::setPassed(bool passed) {
    // The frame is also the memory: passed() reads it back.
    _mcIcon.setIndex(passed ? 1 : 0);
    _tfName.setVisible(passed);
}

void BattleWarItemView::showTip(bool on) {
    // A bounce under way would start itself again on completion, so it has to be stopped before
    // the arrow is hidden and put back.
    stopTweens(_mcSelected);
    _mcSelected.setAutoAlpha(0);
    _mcSelected.setY(-111);
    if (on)
        bounce();
}

void BattleWarItemView::showPicture() {
    if (!battle || !objScene)
        return;
    const QString type = battle->wartype ? battle->wartype->uuid : QString();
    _mcIcon.setSkin(type == u"1" ? objScene->getType1() : type == u"2" ? objScene->getType2() : objScene->getType0());
}

// Rises to -140, sinks to -110 and calls itself again, until showTip stops the tweens.
void BattleWarItemView::bounce() {
    const auto sink = [this] { tween(_mcSelected, 0.5, {.y = -110, .onComplete = [this] { bounce(); }}); };
    tween(_mcSelected, 0.3, {.y = -140, .autoAlpha = 1, .onComplete = sink});
}
