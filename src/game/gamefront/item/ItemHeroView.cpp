/*
 * Lets the player choose one soul out of a hero box, grouped by the heroes' forces. init derives
 * the forces from the box and makes one tab of each; selecting a tab lists the souls of that
 * force. The confirm button uses the box with the chosen soul, shows what was obtained and then
 * closes.
 */
#include "game/gamefront/item/ItemHeroView.h"

#include "game/Game.h"
#include "game/gamefront/item/ItemListView.h"

namespace {

Ref<HeroForceVO> forceOf(const Ref<ItemSoulVO>& soul) {
    // A soul is tied to its hero by uuid: soul uuid "12" leads to "hero_12".
    const auto hero = soul ? App::db->get<HeroVO>("hero_" + soul->uuid) : nullptr;
    return hero ? hero->force : nullptr;
}

Records<HeroForceVO> forcesIn(const ItemHeroBoxVO& box) {
    Records<HeroForceVO> forces;
    for (const auto& soul : box.parameters)
        if (const auto force = forceOf(soul); force && !forces.contains(force))
            forces.push_back(force);
    // Sorted as numbers, since as text "10" would come before "9".
    std::ranges::stable_sort(forces, {}, [](const auto& force) { return toInt(force->uuid); });
    return forces;
}

/// The best grade first.
Records<ItemSoulVO> soulsOf(const ItemHeroBoxVO& box, const Ref<HeroForceVO>& force) {
    Records<ItemSoulVO> souls;
    // Without the check on force, a null one would match every soul whose hero has no force.
    for (const auto& soul : box.parameters)
        if (force && forceOf(soul) == force)
            souls.push_back(soul);
    // The order is negated to put high grades first: 5 and 3 become -5 and -3. Equal grades follow
    // the uuid.
    std::ranges::stable_sort(souls, {}, [](const auto& soul) {
        return std::pair(-Value(soul->quality)["order"].toInt(), toInt(soul->uuid));
    });
    return souls;
}

} // namespace

ItemHeroView::ItemHeroView() {
    _btnOk.onClick = [this] { onBtnOk(); };
    _mcType.onSelect = [this](int tab) {
        // Cleared before the rows change, so that an index chosen in one force cannot pick a soul
        // of another.
        _mcList.setSelectedIndex(-1);
        _mcList.setRows(soulsOf(*box, forces.value(tab)));
        _mcList.scrollTo(0);
    };
}

void ItemHeroView::init(const ItemHeroArgs& args) {
    if (!args.box)
        return;
    box = args.box;
    forces = forcesIn(*box);
    QStringList names;
    for (const auto& force : forces)
        names << force->name;
    _mcType.setLabels(names);
    // The tab handler reads box and forces, so both must be set by now.
    _mcType.reselect(0);
    open();
}

void ItemHeroView::onBtnOk() {
    const Ref<ItemSoulVO> soul = _mcList.selectedRow();
    if (!soul)
        return App::dialog->alert("未选中武将");
    App::action->item.useitem(box->id, soul->id, {shown, [this](const Value& answer) {
                                                      App::dialog->showNew<ItemAlertView>({obtainedByUse(answer)},
                                                                                          false);
                                                      close();
                                                  }});
}
