/*
 * Shows the battles of one war as nodes on a map, with buttons to the wars beside it.
 * onShowWarScene does each switch: name, rows and stars change at once, while the nodes stay faded
 * out until the splash has brought the backdrop, and are then placed and faded in. strWarId keeps
 * the value from init while the player pages through the wars, so the arrow stays with that one
 * battle.
 */
#include "game/gamefront/battle/BattleListView.h"

#include "core/global/SplashScreen.h"
#include "core/utils/Progress.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/gamefront/battle/CampaignRules.h"

BattleListView::BattleListView() {
    _btnLeft.onClick = [this] { onBtnList(-1); };
    _btnRight.onClick = [this] { onBtnList(1); };
    _btnStar.onClick = [this] { App::dialog->showPanel<BattleStarBonusView>({objSelectedWar}); };
    _btnRank.onClick = [this] { App::dialog->showPanel<BattleRankView>({objSelectedWar}); };
}

void BattleListView::init(const BattleListArgs& args) {
    strWarId = args.warId.isEmpty() ? campaign::currentBattleId() : args.warId;
    _mcWarList.setAutoAlpha(0);
    open();
    onShowWarScene(campaign::warOf(strWarId));
    if (args.auto_)
        App::dialog->showPanel<BattleListInfoView>({App::db->get<WarBattleVO>(strWarId)});
    Guidance::initTask(*this);
    listen({PassportEvent::WARSTAR_UPDATE, PassportEvent::WARSTARDRAW_UPDATE}, [this] { updateWarStars(); });
}

void BattleListView::onShowTween() {
    tweenIn(_mcTop, "T");
    tweenIn(_mcLeft, "L");
    tweenIn(_mcRight, "R");
    tweenIn(_mcBottom, "B");
}

void BattleListView::onCloseTween(std::function<void()> done) {
    // done goes with one of the tweens only, so that it runs once and not four times.
    tweenOut(_mcTop, "T", transition, 0, std::move(done));
    tweenOut(_mcLeft, "L");
    tweenOut(_mcRight, "R");
    tweenOut(_mcBottom, "B");
    tween(_mcWarList, transition, {.autoAlpha = 0});
}

void BattleListView::onBtnList(int step) {
    const int index = App::db->war.indexOf(objSelectedWar) + step;
    if (App::db->war.has(index))
        onShowWarScene(App::db->war[index]);
    else
        App::dialog->alert(index < 0 ? "前传尚未开放" : "战场尚未开放");
}

void BattleListView::onShowWarScene(const Ref<WarVO>& war) {
    objSelectedWar = war;
    _mcName.setSkin(war->getIcon());
    _tfDesc.setText(war->desc);
    _mcWarList.setRows(war->battles);
    // The guide's arrow looks for its node before the backdrop is there.
    if (!_mcWarList.visible())
        updateWarStatus();
    updateWarStars();
    // Hides the former war's nodes while the backdrop changes.
    tween(_mcWarList, 0.1, {.autoAlpha = 0});
    App::splash->show(war->scene->getIcon(), {shown, [this] {
                                                  updateWarStatus();
                                                  // The backdrop may arrive while the view is closing;
                                                  // fading in then would work against the fade-out of
                                                  // onCloseTween.
                                                  if (!isClosing())
                                                      tween(_mcWarList, 0.3, {.autoAlpha = 1});
                                              }});
}

void BattleListView::updateWarStatus() {
    const WarVO& war = *objSelectedWar;
    for (int index = 0; index < war.battles.size(); ++index) {
        BattleWarItemView& node = *_mcWarList.cell(index);
        node.setScene(war.scene);
        // This also decides whether the node answers a click, since BattleWarItemView asks
        // passed() first.
        node.setPassed(campaign::isOpen(war, index));
        // A scene may have fewer points than the war has battles; such a node keeps its position.
        if (const auto point = war.scene->items.value(index))
            node.setPos(point->x, point->y);
        node.showTip(war.battles[index]->id == strWarId);
    }
}

void BattleListView::updateWarStars() {
    const auto isReady = [this](int step) {
        // The neighbours are found by number: from war 3, step -1 asks about war_2 and step 1
        // about war_4.
        return Utils::getWarStarStatus(App::db->get<WarVO>("war_" + toText(toNumber(objSelectedWar->uuid) + step)));
    };
    _mcTip.setVisible(Utils::getWarStarStatus(objSelectedWar));
    _mcTip1.setVisible(isReady(-1));
    _mcTip2.setVisible(isReady(1));
    Guidance::initTask(*this);
}
