/*
 * Collects a sort order and a choice of grades, and passes them to the callback. init sets the
 * ticks from the current state of the caller's list, and confirm reads them back.
 */
#include "game/gamefront/item/SortItemView.h"

#include "game/Game.h"

SortItemView::SortItemView() {
    _mcList.onRender([this](SortGradeUI& cell, const Ref<EquipQualityVO>& grade, int index) {
        cell._mcType.setSkin(grade->getTxt());
        cell._mcLine.setVisible(index + 1 < _mcList.count());
    });
    _mcList.setRows(App::db->equipquality);
    // Each of the two boxes sets the other to its opposite, so they act as one choice.
    _mcSortUp.onChange.connect(life, [this](bool ticked) { _mcSortDown.setSelected(!ticked); });
    _mcSortDown.onChange.connect(life, [this](bool ticked) { _mcSortUp.setSelected(!ticked); });
    _btnOk.onClick = [this] { confirm(); };
}

void SortItemView::init(const SortItemArgs& args) {
    callback = args.callback;
    _tfTypeName.setText(args.name);
    _mcSortDown.setSelected(args.order == SortOrder::Descending);
    _mcSortUp.setSelected(args.order != SortOrder::Descending);
    for (const auto& [grade, box] : grades) {
        box->setSelected(args.qualNames.contains(grade));
        // Only grades named in qualNames can be toggled; the others stay unticked and disabled.
        box->setDisabled(!box->selected());
    }
    open();
}

// The callback gets the grades to leave out, not the ticked ones: with 甲 and 乙 ticked it receives
// 丙 and 丁.
void SortItemView::confirm() {
    Texts leftOut;
    for (const auto& [grade, box] : grades)
        if (!box->selected())
            leftOut.push_back(grade);
    if (leftOut.size() == int(grades.size()))
        return App::dialog->alert("品质没有选择,请选择后再确认");
    callback(_mcSortUp.selected() ? SortOrder::Ascending : SortOrder::Descending, leftOut);
    close();
}

void SortItemView::gc() {
    for (const auto& [grade, box] : grades)
        box->setSelected(false);
}
