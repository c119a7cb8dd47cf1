/*
 * Lists the gifts of one fixed dispatch pack beside a hero figure, with a button that leads to the
 * charge panel. The view stays closed when the database has no such pack.
 */
#include "game/gamefront/shop/FirstChargeView.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"

FirstChargeView::FirstChargeView() {
    _btnCharge.onClick = [] { App::dialog->showPanel<ChargeM2View>(); };
    _mcItems.onRender([](GlowingItemUI& cell, const Ref<RewardRow>& gift) {
        cell._mcInfo.setDataSource(gift);
        cell._mcEffect.play();
    });
    _mcHero.setSkin(Looks::figureOf("hero_23"));
}

void FirstChargeView::init() {
    const auto pack = App::db->get<ItemDispatchVO>("itemdispatch_100");
    if (!pack)
        return;
    _mcItems.setRows(pack->parameters);
    open();
}
