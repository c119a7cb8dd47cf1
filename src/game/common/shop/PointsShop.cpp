/*
 * Draws the rows of a shop that sells for points and leaves the goods, their prices and the
 * button's final state to subclasses. Opening the shop and a successful exchange both redraw it
 * and offer the tutorial its next step.
 */
#include "game/common/shop/PointsShop.h"

#include "game/Game.h"
#include "game/common/Guidance.h"

PointsShop::PointsShop(Screen afterTutorialStep) : afterTutorialStep(std::move(afterTutorialStep)) {
    _mcPage.bind(_mcList);
    _mcTab.setSelectedIndex(0);
    // The subclass's onRender runs last, so it can replace the defaults set here. Enabling the
    // button on each draw keeps a reused cell from staying disabled because of the good it showed
    // before.
    _mcList.onRender([this](ShopRowUI& cell, const Ref<VOBase>& good) {
        cell._mcInfo._mcItem.setDataSource(good);
        cell._mcInfo._tfName.setText(good->name);
        cell._mcInfo._tfCostName.setText("消耗积分");
        cell._mcInfo.showPriceInPoints();
        cell._btnUse.setLabel("兑换");
        cell._btnUse.setDisabled(false);
        onRender(cell, good);
    });
}

void PointsShop::openOn(const char* pointsEvent) {
    listen(pointsEvent, [this] { redraw(); });
    redraw();
    _mcPage.rewind();
    open();
    Guidance::initTask(*this);
}

void PointsShop::close(const QString& type) {
    UIPanelPop::close(type);
    if (App::db->passport && App::db->passport->taskDict())
        App::dialog->showPanel(afterTutorialStep);
}

QString PointsShop::contentsOf(const Ref<VOBase>& good) {
    return good->get("item")["name"].text() + ",数量为" + toText(orZero(good->get("amount").toNumber()));
}

OnAnswer PointsShop::announcing(const QString& message) {
    return {shown, [=, this] {
                App::dialog->alert(message);
                redraw();
                Guidance::initTask(*this);
            }};
}
