/*
 * Sells one type of equipment by grade. init enables only the grades found in the given list,
 * confirm collects the ticks and asks the player, and sell then gathers the matching keys and
 * sends them. The caller's callback runs once the sale has gone through.
 */
#include "game/gamefront/item/SellItemView.h"

#include "core/utils/Holdings.h"
#include "game/Game.h"
#include "game/common/group/equip/EquipValues.h"

SellItemView::SellItemView() {
    _mcList.onRender([this](SortGradeUI& cell, const Ref<EquipQualityVO>& grade, int index) {
        cell._mcType.setSkin(grade->getTxt());
        // The last row has no line below it: of four rows, 0 to 2 show one and 3 does not.
        cell._mcLine.setVisible(index + 1 < _mcList.count());
    });
    _mcList.setRows(App::db->equipquality);
    _btnOk.onClick = [this] { confirm(); };
}

void SellItemView::init(const SellItemArgs& args) {
    type = App::db->equiptype.value(args.type);
    if (!type)
        return;
    callback = args.callback;
    _tfTypeName.setText(type->name);
    _mcTypePic.setSkin(type->getIcon());
    for (const auto& [grade, box] : grades) {
        box->setSelected(false);
        box->setDisabled(Utils::FilterSellEquipArray(args.list, &EquipRow::qualName, grade).empty());
    }
    // One grade with something in the list is enough to keep the button enabled.
    _btnOk.setDisabled(std::ranges::all_of(grades, [](const auto& entry) { return entry.second->disabled(); }));
    open();
}

void SellItemView::confirm() {
    QStringList ticked;
    for (const auto& [grade, box] : grades)
        if (box->selected())
            ticked.append(grade);
    if (ticked.empty())
        return App::dialog->alert("品质没有选择,请选择后再确认");
    // The question takes this popup off the stage, so the sale cannot be bound to `shown`.
    App::dialog->confirm("您确认将出售所有" + ticked.join("、") + "类" + type->name + "吗？",
                         {life, [=, this] { sell(ticked); }}, {}, true);
}

// Searches the equipment anew instead of using the list given to init. A piece is sold only if its
// grade is ticked, no hero wears it and its stage is 0.
void SellItemView::sell(const QStringList& ticked) {
    Texts keys;
    for (const EquipRow& row : Utils::findEquips(type->id))
        if (ticked.contains(row.qualName) && row.heroName.isNull() && Equips::stageOf(row.amount) == 0)
            keys.push_back(row.id);
    if (keys.empty())
        return App::dialog->alert("当前没有可出售军备");
    App::action->equip.sale(keys, {life, [this] { callback(); }});
}
