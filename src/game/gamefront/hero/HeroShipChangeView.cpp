/*
 * Lets the player pick a hero and hands the id to the caller, either at once or after an action
 * has placed the hero. `request.btnName` is the button's text and also the key that decides
 * between these ways, so changing a text changes the behaviour.
 */
#include "game/gamefront/hero/HeroShipChangeView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/LineUp.h"

void HeroShipChangeView::init(const HeroShipChangeArgs& args) {
    request = args;
    initHeroList(SortOrder::Descending);
    open();
    Guidance::initTask(*this);
}

void HeroShipChangeView::onHeroRender(HeroPickRowUI& cell, const HeroRow& row) {
    HeroListTempView::onHeroRender(cell, row);
    cell._btnUse.setLabel(request.btnName == "上阵" && row.isstage > 0 ? "换位" : request.btnName);
    cell._btnUse.onClick = [this, row] { choose(row); };
}

void HeroShipChangeView::choose(const HeroRow& row) {
    if (request.btnName == "传功")
        return finish(row.id);

    const OnAnswer placed{shown, [this, id = row.id] {
                              finish(id);
                              Guidance::resumeOnMainScreen();
                          }};
    // For a position, a hero with `isstage` 0 is placed and one with 1 is refused. Any other swaps
    // from where it stands, and nothing happens if it has no position.
    if (request.btnName == "支援")
        App::action->partner.ship(row.id, request.pos, placed);
    else if (row.isstage == 0)
        App::action->hero.ship(row.id, request.pos, placed);
    else if (row.isstage == 1)
        App::dialog->alert("副将不可换位");
    else if (const int present = LineUp::positionOf(*App::db->passport, row.id); present >= 0)
        App::action->hero.replace("fighter", request.pos, present, placed);
}

void HeroShipChangeView::finish(const QString& heroId) {
    request.callback(heroId);
    close();
}
