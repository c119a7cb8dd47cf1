/*
 * Fills a hero's card from its static record and switches between its pages. init() looks the
 * record up and has setDataSource() fill the whole card before it picks the tab, so a later change
 * of tab only changes the visible page. The rows are drawn by callbacks set in the constructor;
 * those for attributes read `hero`, which therefore has to be set before the rows are.
 */
#include "game/gamefront/hero/HeroInfoView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"
#include "game/gamefront/hero/Growth.h"

namespace {

void drawRelation(RelationRowUI& cell, const Ref<RelationVO>& bond, int index) {
    // A bond without friends lists the thing to be worn instead. The list is a copy, so adding to
    // it does not reach the bond's record.
    Records<VOBase> members = bond->friends;
    if (members.empty() && bond->wear)
        members.push_back(bond->wear);
    cell._mcLabel.setIndex(index % 2);
    cell._tfName.setText(bond->name);
    cell._mcList.setRows(members);
    cell._mcAtt.setVisible(bool(bond->enhance));
    cell._mcIcon.setSkin(Looks::iconOf(bond->enhance));
    cell._tfAtt.setText(percentText(bond->rate) + u'%');
}

void drawSource(SourceRowUI& cell, const SoulSource& source, int index) {
    cell._mcLabel.setIndex(index % 2);
    cell._tfName.setText(source.title);
    cell._tfDesc.setText(source.text);
    // Captured by value, because the click comes after the reference passed to this call has
    // ended.
    cell._btnGo.onClick = [source] { App::dialog->gotoDialog(source.dialog, {source.params}); };
}

} // namespace

HeroInfoView::HeroInfoView() {
    _mcTab.onSelect = [this](int page) { _mcContent.setSelectedIndex(page); };
    _mcAttruse.onRender([this](CardAttrUI& cell, const Ref<AttrHeroVO>& attribute) {
        cell._mcItem.setDataSource(attribute);
        cell._tfName.setText(attribute->name);
        cell._tfNum.setNumber(hero->get(attribute->uuid).toNumber());
    });
    _mcRelations.onRender(drawRelation);
    _mcSource.onRender(drawSource);
}

void HeroInfoView::init(const HeroInfoArgs& args) {
    const auto record = App::db->get<HeroVO>(args.heroId);
    // An unknown id leaves the panel unopened and the previous hero in place.
    if (!record)
        return;
    setDataSource(record);
    _mcSoul.setVisible(args.soul);
    _mcTab.reselect(args.tabId);
    open();
    Guidance::initTask(*this);
}

void HeroInfoView::close(const QString& type) {
    UIPanelPop::close(type);
    Guidance::resumeOnMainScreen();
}

void HeroInfoView::setDataSource(const Ref<HeroVO>& record) {
    hero = record;
    _mcHero.setDataSource(hero->id);
    _tfName.setText(hero->name);
    _tfDesc.setText(hero->desc);
    _mcSkill.setDataSource(hero->skill);
    _mcAttruse.setRows(App::db->attrhero);

    const auto growth = Growth::gradeOf(hero);
    _btnGroup.setSkin(growth->getTxt());
    _btnGroup.setVisible(!growth->getTxt().isEmpty());
    _btnGroup.onClick = [growth] { App::dialog->alert(growth->desc); };

    _mcRelations.setRows(hero->relations);
    // init() can run again for another hero, so the lists go back to the top.
    _mcRelations.scrollTo(0);
    _mcSource.setRows(soulSourcesOf(*hero));
    _mcSource.scrollTo(0);
}
