/*
 * Lists goods that are paid for with points. The table is sorted once in the constructor, redraw()
 * shows the points and hands over the rows, and onRender() fills each row and its exchange button.
 */
#include "game/gamefront/adventure/QualifierShopView.h"

#include "game/Game.h"

QualifierShopView::QualifierShopView() : PointsShop(Screen::of<ActivityView>()) {
    // Sorts the database's own list in place, with the uuid read as a number so that 10 follows 9.
    std::ranges::stable_sort(App::db->qualifiershop, {}, [](const auto& row) { return toInt(row->uuid); });
}

void QualifierShopView::init() {
    openOn(PassportEvent::QUALIFIERSCORE_UPDATE);
}

void QualifierShopView::redraw() {
    _tfPoint.setText(toText(orZero(App::db->passport->qualifierscore)));
    _mcList.setRows(App::db->qualifiershop);
}

void QualifierShopView::onRender(ShopRowUI& cell, const Ref<VOBase>& record) {
    const auto good = record.as<QualifierShopVO>();
    ShopListItemView& row = cell._mcInfo;
    row._tfDesc.setText(good->desc);
    row._tfCost.setNumber(good->score);
    // Goods with a limit below 1 show no count.
    row._tfOnly.setVisible(good->limit >= 1);
    row._tfOnly.setText("已兑换 " + toText(numberIn(App::db->passport->qualifiershop, good->id)) + "/5 次");
    cell._btnUse.onClick = [=, this] {
        App::action->qualifier.exchange(good->id, announcing("您兑换了" + contentsOf(good)));
    };
}
