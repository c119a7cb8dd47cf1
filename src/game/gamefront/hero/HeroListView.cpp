/*
 * Lists the player's heroes and souls under tabs and leads from each row to the popup or request
 * that fits the tab. `tab` steers it all: it chooses the rows, which record a row shows, its
 * buttons and what a click does. onSelectTab() sets it once the level gate is passed, and redraw()
 * makes the callback with which a popup has the same tab listed again.
 */
#include "game/gamefront/hero/HeroListView.h"

#include "game/Game.h"
#include "game/common/CardList.h"
#include "game/common/Guidance.h"
#include "game/common/LevelGate.h"
#include "routes/config.h"

namespace {

struct TabInfo {
    Ref<DialogVO> gate;
    Ref<TipVO> whenEmpty;
    const char* action;
};

TabInfo infoOf(RosterTab tab) {
    // RosterTab is the index here, so the entries have to keep its order. The first has no gate
    // and is the tab onSelectTab() falls back to.
    const TabInfo tabs[] = {{nullptr, TipEnum::HERO_NO_HERO(), "传功"},
                            {DialogEnum::HEROLIST1(), TipEnum::HEROSOUL_NO_SOUL(), "转生"},
                            {DialogEnum::HEROLIST2(), TipEnum::HEROSOUL_NO_HAVESOUL(), "觉醒"},
                            {DialogEnum::HEROLIST3(), TipEnum::HEROSOUL_NO_LEVELUP(), "进阶"}};
    return tabs[int(tab)];
}

} // namespace

HeroListView::HeroListView() {
    _mcTab.onSelect = [this](int index) { onSelectTab(index); };
    _mcItem.onRender([this](RosterRowUI& cell, const RosterRow& row) { drawRow(cell, row); });
    _btnPic.onClick = [] { App::dialog->showPanel<WikiView>(); };
    _mcPage.bind(_mcItem, -3);
}

void HeroListView::init(const HeroListArgs& args) {
    back = args.back;
    open();
    // An id that matches no tab opens the first one.
    _mcTab.reselect(_mcTab.item(args.tabId) ? args.tabId : 0);
}

void HeroListView::onSelectTab(int index) {
    // `tab` changes only after this test, so a refused tab is not listed.
    if (!passLevelGate(infoOf(RosterTab(index)).gate))
        return _mcTab.reselect(0);
    tab = RosterTab(index);
    showHeroList(SortOrder::Descending);
}

void HeroListView::showHeroList(SortOrder order, const Texts& leftOut) {
    showCards(*this, rosterOf(tab), order, leftOut, tab == RosterTab::Heroes ? "武将" : "武将魂",
              {shown, [this](SortOrder chosen, const Texts& grades) { showHeroList(chosen, grades); }});
    Guidance::showTip(infoOf(tab).whenEmpty, _mcItem.count() == 0, *this);
    Guidance::initTask(*this);
}

void HeroListView::drawRow(RosterRowUI& cell, const RosterRow& row) {
    const bool souls = tab == RosterTab::Rebirth || tab == RosterTab::Awakening;
    // A rebirth row is looked up by `item` among the static records, the others by `id` among the
    // player's own heroes.
    if (tab == RosterTab::Rebirth)
        cell._mcInfo.setDataSource(App::db->get<HeroVO>(row.item));
    else
        cell._mcInfo.setDataSource(App::db->passport->getPlayerhero(row.id));
    cell._mcInfo._mcSoul.setVisible(tab == RosterTab::Rebirth);
    cell._mcInfo.showStatus(row.isstage);
    cell._mcInfo.onClick = [this, row] { openHero(row); };

    // The Heroes tab shows two buttons and puts this one in the lower place; elsewhere it stands
    // alone. The place is set on each draw, since a cell may have been drawn for another tab
    // before.
    const QRectF button = tab == RosterTab::Heroes ? cell.lowerButton : cell.soleButton;
    cell._btnUse0.setY(button.y());
    cell._btnUse0.setHeight(button.height());
    cell._btnUse0.setLabel(infoOf(tab).action);
    // A soul row offers its button only with enough souls: 30 of 50 hides it, 50 of 50 shows it.
    cell._btnUse0.setVisible(!souls || row.amount >= row.need);
    cell._btnUse0.onClick = [this, row] { act(row); };
    cell._btnUse1.setVisible(tab == RosterTab::Heroes);
    cell._btnUse1.onClick = [this, row] { App::dialog->showPanel<HeroUpgradeView>({row.id, redraw()}, false); };
    cell._tfAmount.setVisible(souls);
    cell._tfAmount.setText("需要魂魄：" + toText(orZero(row.amount)) + u'/' + toText(row.need));
}

void HeroListView::openHero(const RosterRow& row) {
    if (tab == RosterTab::Rebirth)
        App::dialog->showPanel<HeroInfoView>({.heroId = row.item, .tabId = 2});
    else
        App::dialog->showPanel<HeroShipInfoView>({App::db->passport, row.id, redraw()});
}

void HeroListView::act(const RosterRow& row) {
    switch (tab) {
    case RosterTab::Heroes:
        return App::dialog->showPanel<HeroTransferView>({row.id, redraw()}, false);
    case RosterTab::Rebirth:
        // The id is copied into the callback, as `row` is a reference and may be gone when the
        // answer comes.
        return App::action->hero.buy(row.item, {shown, [this, id = row.item] {
                                                    App::dialog->showPanel<HeroInfoView>({id});
                                                    showHeroList();
                                                }});
    case RosterTab::Awakening:
        return App::dialog->showPanel<HeroSoulBreakUpView>({row.id, redraw()}, false);
    case RosterTab::Advancement:
        return App::dialog->showPanel<HeroStageUpView>({row.id, redraw()});
    }
}

Callback<> HeroListView::redraw() {
    // Lists with SortOrder::Keep and no grades left out, whatever was passed the time before.
    return {shown, [this] { showHeroList(); }};
}
