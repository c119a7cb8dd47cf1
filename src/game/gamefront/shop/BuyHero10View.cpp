/*
 * Shows the first result of a draw large and the rest in a list. The button draws again and feeds
 * the answer back into init, so the same popup is refilled.
 */
#include "game/gamefront/shop/BuyHero10View.h"

#include "game/Game.h"

namespace {

bool gaveSouls(const Value& result) {
    return result["cat"] == "soul";
}

void onItemsRender(DrawnCellUI& cell, const Value& result) {
    const QString hero = result["hero"].text();
    // A soul result still names the hero, so the id is rebuilt: "hero_12" becomes "itemsoul_12".
    cell._mcInfo.setDataSource(gaveSouls(result) ? "itemsoul_" + hero.section("hero_", 1) : hero);
}

} // namespace

BuyHero10View::BuyHero10View() {
    _mcItems.onRender(onItemsRender);
    _btnBuy.onClick = [this] {
        App::action->hero.enroll10({shown, [this](const Value& answer) { init({answer["enrolls"].items()}); }});
    };
}

void BuyHero10View::init(const BuyHero10Args& args) {
    Values others = args.enrolls;
    // Read before the removal below, which keeps the featured result out of the list.
    const Value featured = others.value(0);
    if (!others.empty())
        others.removeAt(0);

    const auto hero = App::db->get<HeroVO>(featured["hero"].text());
    _mcHero.setDataSource(featured["hero"].text());
    _tfName.setText(hero ? hero->name : QString());
    _mcSoul.setVisible(gaveSouls(featured));
    _mcItems.setRows(others);
    _mcItems.scrollTo(0);
    closeOther = false;
    open();
}
