/*
 * Shows the picked starting hero with its description and attributes, beginning with a random one,
 * and passes the picked hero's id on to the panel that names the player.
 */
#include "plugin/gateway/ArmySelectView.h"

#include "game/Game.h"

namespace {

struct StartingHero {
    const char* id;
    const char* word;
};

const CheckedList<StartingHero> arrHeroes{{"hero_7", "群攻"}, {"hero_18", "血厚"}, {"hero_95", "高成长"}};

} // namespace

ArmySelectView::ArmySelectView() {
    _mcHeroes.onSelect = [this](int index) { onHeroSelect(index); };
    _btnGet.onClick = [this] { App::dialog->showPanel<CreateUserView>({arrHeroes[_mcHeroes.selectedIndex()].id}); };
    _mcAttruse.onRender([this](StartingAttributeUI& cell, const Ref<AttrHeroVO>& attribute) {
        cell._mcType.setSkin(attribute->getIcon());
        cell._tfName.setText(attribute->name);
        cell._tfNum.setNumber(Value(hero)[attribute->uuid].toNumber());
    });
}

void ArmySelectView::init() {
    _mcHeroes.reselect(App::random->below(arrHeroes.size()));
    open(SceneEnum::COMMON_SELECT());
}

void ArmySelectView::onHeroSelect(int index) {
    // An index outside the list leaves the hero shown before in place.
    if (!arrHeroes.has(index))
        return;
    // Set before the rows are, since the row renderer reads each attribute's number from `hero`.
    hero = App::db->get<HeroVO>(arrHeroes[index].id);
    _mcHero.setDataSource(hero);
    _mcAttruse.setRows(App::db->attrhero);
    _tfDesc.setText(hero ? hero->desc : QString());
    _mcTxt.setSkin(QString("png.dialog.txt.") + arrHeroes[index].word);
}
