/*
 * Lists the bag by tab and carries out what a row's button stands for. A hero box opens its own
 * picker, a row marked isused is used at once, and the others go to the dialog that they name. A
 * direct use runs from use to onUsed, which shows the gains and rebuilds the tab, and the alert's
 * callback may lead back into use.
 */
#include "game/gamefront/item/ItemListView.h"

#include "core/utils/Holdings.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Guidance.h"

namespace {

BagRows rowsOf(int tab) {
    // The tab index selects the entry here, so the order must match the tabs of the UI.
    static const CheckedList<Texts> groups{{"itemdispatch", "itemuse", "itemopenbox", "itempandora"},
                                           {"itemtransfer", "itemupgrade", "equipmaterial", "proptype"},
                                           {"pieceskill"},
                                           {"itempiece"}};
    return Utils::ArraySort(Utils::PropFilter(tab), groups.value(tab));
}

double nextYieldTime(const ZitemVO& plan) {
    // In seconds: a day, or five minutes in dev mode. The sum is turned into milliseconds to
    // compare with the client time, so a stored 1,000 gives (1,000 + 86,400) * 1000 = 87,400,000.
    const double interval = Config::dev == 1 ? 300 : 86'400;
    return (numberIn(App::db->passport->finance, plan.id) + interval) * 1000;
}

} // namespace

CheckedList<ObtainedItem> obtainedByUse(const Value& answer) {
    CheckedList<ObtainedItem> items;
    // Entries that are not objects carry no item and amount, and are skipped.
    for (const auto& [key, entry] : entriesOf(answer["obtaintip"]))
        if (entry.isObject())
            items.push_back({entry["item"].text(), entry["amount"].toNumber()});
    return items;
}

ItemListView::ItemListView() {
    _mcPage.bind(_mcItem0);
    _mcTab.onSelect = [this](int tab) {
        _mcItem0.scrollTo(0);
        showTab(tab);
    };
    _mcItem0.onRender([this](BagRowUI& cell, const BagRow& row) { onRender(cell, row); });
}

void ItemListView::init() {
    _mcTab.reselect(0);
    listen(PassportEvent::BAGUSE_UPDATE, [this] { showTab(_mcTab.selectedIndex()); });
    open();
    Guidance::initTask(*this);
}

void ItemListView::showTab(int tab) {
    _mcItem0.setRows(rowsOf(tab));
    _mcPage.rewind();
    Guidance::showTip(TipEnum::ITEM_NO_ITEM(), _mcItem0.count() == 0, *this);
}

void ItemListView::onRender(BagRowUI& cell, const BagRow& row) {
    const bool isPlan = bool(row.objvo.as<ItemFinanceVO>());
    // The yield time is worked out for finance plans only, as other items do not wait.
    const bool waiting = isPlan && TimeUtils::getClientTime() < nextYieldTime(*row.zitem);
    cell._mcInfo.setDataSource(row.zitem->id);
    cell._btnUse.setVisible(!row.btnlab.isEmpty() && !waiting);
    cell._btnUse.setLabel(isPlan ? "领取" : row.btnlab);
    // The row is captured by value, so the handler does not depend on the list's storage.
    cell._btnUse.onClick = [this, row] { onBtnUse(row); };
    cell._tfCDTime.setText(waiting ? TimeUtils::toTimeFromLong(nextYieldTime(*row.zitem)) + "\n" + "可领取" : "");
}

void ItemListView::onBtnUse(const BagRow& row) {
    if (const auto box = row.objvo.as<ItemHeroBoxVO>())
        return App::dialog->showPanel<ItemHeroView>({box});
    if (row.isused)
        return use(row.zitem->id);
    // The tab is noted now, so that coming back from the dialog lands on the one the player left.
    const Callback<> backToTab(life, [this, tab = _mcTab.selectedIndex()] { _mcTab.reselect(tab); });
    App::dialog->gotoDialog(row.dialog, {.zitem = row.zitem, .back = {Screen::of<ItemListView>(), backToTab}});
}

void ItemListView::use(const QString& key) {
    App::action->item.useitem(key, {}, {shown, [=, this](const Value& answer) { onUsed(key, answer); }});
}

void ItemListView::onUsed(const QString& key, const Value& answer) {
    ItemAlertArgs alert{obtainedByUse(answer)};
    // Another use is offered only while the passport still holds this key, and not for finance
    // plans, which have to wait between yields.
    if (const auto left = App::db->passport->getBaguse(key); left && !App::db->get<ItemFinanceVO>(left->item)) {
        alert.buttonSkin = "png.dialog.txt.继续";
        alert.callback = {shown, [=, this] { use(key); }};
    }
    App::dialog->showPanel<ItemAlertView>(alert);
    showTab(_mcTab.selectedIndex());
}
