/*
 * Lists the player's equipment by type, and leads to upgrading, selling and decomposing it. The
 * actions and panels get a callback that ends in `showTab`, which reads the selected type's rows
 * afresh. The same happens on EQUIP_UPDATE.
 */
#include "game/gamefront/equip/EquipBagListView.h"

#include "core/utils/Holdings.h"
#include "core/utils/ListSort.h"
#include "game/Game.h"
#include "game/common/CardList.h"
#include "game/common/Guidance.h"
#include "routes/item.h"

EquipBagListView::EquipBagListView() {
    _mcPage.bind(_mcList);
    _mcTab.onSelect = [this](int) { showTab(); };
    _mcList.onRender([this](EquipBagRowUI& cell, const EquipRow& row) { onRender(cell, row); });
    _btnSellEquip.onClick = [this] {
        // The panel for selling in bulk gets the rows of the current tab without those of grade 甲.
        App::dialog->showPanel<SellItemView>({_mcTab.selectedIndex(), withoutGrades(_mcList.rows(), {"甲"}), redraw()},
                                             false);
    };
}

void EquipBagListView::init() {
    QStringList labels;
    for (const auto& type : App::db->equiptype)
        labels.append(type->name);
    _mcTab.setLabels(labels);
    _mcTab.reselect(0);
    listen(PassportEvent::EQUIP_UPDATE, [this] { showTab(); });
    open();
}

void EquipBagListView::showTab() {
    const auto type = App::db->equiptype.value(_mcTab.selectedIndex());
    _mcList.setRows(type ? Utils::findEquips(type->id) : EquipRows());
    // Comes after `setRows`, since it works on the rows of the new tab, and before the return to
    // the first page.
    Utils::bindListSort(_mcList, _btnSort, _mcSort, SortOrder::Descending);
    _mcPage.rewind();
    _btnSellEquip.setVisible(_mcList.count() > 0);
    Guidance::showTip(TipEnum::EQUIP_NO_EQUIP(), _mcList.count() == 0, *this);
}

// Tied to `shown`, like the other answers here, so that a panel's late call does not redraw a
// screen that has gone.
Callback<> EquipBagListView::redraw() {
    return {shown, [this] { showTab(); }};
}

void EquipBagListView::onRender(EquipBagRowUI& cell, const EquipRow& row) {
    cell._mcInfo.setDataSource(row);
    // Takes the id and not the row, as the panel needs nothing else.
    cell._btnUse0.onClick = [this, key = row.id] {
        App::dialog->showPanel<EquipUpgradeView>({.equipId = key, .callback = redraw()}, false);
    };
    // Equipment that carries a hero's name can be neither sold nor decomposed here.
    cell._btnUse1.setVisible(row.heroName.isNull());
    cell._btnUse1.setLabel(row.pieceItem ? "分解" : "出售");
    // Equipment with a `pieceItem` is decomposed, and the rest is sold; the label above follows
    // the same test.
    cell._btnUse1.onClick = [this, row] { row.pieceItem ? decompose(row) : sell(row); };
}

void EquipBagListView::sell(const EquipRow& row) {
    // Refused before the player is asked: any stage above 0 rules out a sale.
    if (Equips::stageOf(row.amount) > 0)
        return App::dialog->alert("已熔炼的珍稀装备不可出售");
    const auto send = [this, key = row.id] { App::action->equip.sale({key}, {shown, [this] { showTab(); }}); };
    App::dialog->confirm("确定出售此军备吗？", {shown, send});
}

void EquipBagListView::decompose(const EquipRow& row) {
    // Runs once the player has confirmed, and the list is redrawn when the answer comes.
    const auto send = [this, key = row.id] { App::action->equip.decompose(key, {shown, [this] { showTab(); }}); };
    App::dialog->confirm("确定分解此军备吗？", {shown, send});
}
