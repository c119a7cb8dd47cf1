/*
 * Fills the hint and moves it onto the panel that asks for it, or takes it off its parent when
 * there is nothing to show. Its buttons lead to other panels by their path.
 */
#include "game/common/group/tip/GuideTipView.h"

#include "game/Game.h"

GuideTipView::GuideTipView() {
    name = "GuideTipView";
    _mcText.setOffset(36, 0); // clear of the box's corner
    _mcList.onRender([](GuideButtonUI& cell, const Ref<TipButtonVO>& button) {
        cell._mcBtnName.setSkin("png.dialog.txt.btnName_" + button->name);
        cell._btnUse.onClick = [button] { showPanel(button->panel); };
    });
}

void GuideTipView::showTip(const Ref<TipVO>& tip, bool show, Node& panel) {
    setVisible(show);
    if (!show || !tip)
        return removeFromParent();

    // Without buttons the box, the text and the hero all sit 50 lower, the box at 380 instead of
    // 330.
    const double drop = tip->tips.empty() ? 50 : 0;
    _mcBg.setY(330 + drop);
    _mcText.setY(360 + drop);
    _mcText.setSkin(tip->getIcon());
    _mcHero.setY(560 + drop);
    _mcHero.setSkin(tip->hero ? tip->hero->getPic() : QString());
    if (tip->hero)
        _mcHero.setOffset(orZero(tip->hero->picX), orZero(tip->hero->picY));
    _mcList.setRows(tip->tips);
    // The list starts 100 further left for each button, up to one page: two buttons start at 470.
    _mcList.setX(670 - 100 * std::min(tip->tips.size(), _mcList.pageSize()));
    panel.addChild(*this);
}

void GuideTipView::showPanel(const QString& path) {
    // Checked before closeAll, so that an unknown path leaves the open dialogs as they are.
    if (!App::dialog->table.find(path))
        return App::dialog->alert("面板出错");
    App::dialog->closeAll();
    App::dialog->showPanel(Screen{path});
}
