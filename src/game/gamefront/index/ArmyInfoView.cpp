/*
 * Draws the line-up as a row of cells and the two current technologies, and opens the fitting
 * dialog on a tap. updateArmy takes the entries from LineUp and compares them with the cells
 * already shown to announce a new position. Both update methods read the player record unchecked,
 * so they need a login first.
 */
#include "game/gamefront/index/ArmyInfoView.h"

#include "game/Game.h"
#include "routes/hero.h"
#include "routes/tech.h"

#include <cmath>

namespace {

void drawPosition(ArmyCellUI& cell, const LineUpEntry& entry) {
    const auto hero = App::db->passport->getPlayerhero(entry.heroId);
    const auto record = hero ? hero->templateDict() : nullptr;
    cell._mcHero.setDataSource(hero);
    cell._tfName.setText(record ? record->name : "点击上阵");
    cell._tfName.setVisible(!entry.locked);
    cell._mcLock.setVisible(entry.locked);
}

void openPosition(const LineUpEntry& entry, int position) {
    // A locked position without a level is tested first, for the next message would otherwise
    // print a level that is not a number.
    if (entry.locked && std::isnan(entry.level))
        App::dialog->alert("敬请期待后续开放");
    else if (entry.locked)
        App::dialog->alert("本阵位需要玩家等级 " + toText(entry.level) + " 级后开启。");
    else if (App::db->passport->getPlayerhero(entry.heroId))
        App::dialog->showPanel<HeroShipInfoView>({.passport = App::db->passport, .heroId = entry.heroId}, false);
    else
        App::dialog->showPanel<HeroShipChangeView>({.btnName = "上阵", .pos = position}, false);
}

} // namespace

ArmyInfoView::ArmyInfoView() {
    _mcHeroes.onRender(drawPosition);
    _mcHeroes.onTap(openPosition);
    _btnTech.onClick = [] { App::dialog->showPanel<TechListView>(); };
}

void ArmyInfoView::updateArmy() {
    const auto& player = App::db->passport;
    const auto entries = LineUp::countNum(*player, LineUp::stages());
    // Must run before owner and the rows change. Going from 4 cells to 5 entries is announced only
    // for the same record; after another login, or on the first call, the owner differs and
    // nothing is said.
    if (owner.lock() == player.shared() && entries.size() > _mcHeroes.count())
        App::timer->doOnce(App::db->playing, "opened", 500, [] { App::dialog->alert("新阵位开启"); });
    owner = player.shared();

    _mcHeroes.setRows(entries);
    // Centres the row: a width of 640 and four cells of 100 would give 120. A row too wide for the
    // view would start left of the edge, so margin is the least value.
    _mcHeroes.setX(std::max(margin, (width() - entries.size() * ArmyCellUI::breadth) / 2));
    _mcEnd.setX(_mcHeroes.x() + _mcHeroes.width());
    _mcPanel.refresh();
}

void ArmyInfoView::updateTech() {
    const auto star = App::db->passport->tech0Dict(), formation = App::db->passport->tech1Dict();
    _mcTech0.setSkin(star ? star->getIcon() : QString());
    _mcTech1.setSkin(formation ? formation->getIcon1() : QString());
}
