/*
 * Shows one awakening step of an owned hero: souls held and needed, potential before and after,
 * and the gain in each attribute. init stores the request and opens the dialog, initHeroInfo fills
 * it, and the button sends the step and runs initHeroInfo again on the answer, so several steps
 * can be taken in one opening.
 */
#include "game/gamefront/hero/HeroSoulBreakUpView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"
#include "game/gamefront/hero/Growth.h"
#include "game/gamefront/hero/HeroBadge.h"

HeroSoulBreakUpView::HeroSoulBreakUpView() {
    _mcAttruse.onRender(
        [this](AttrChangeUI& cell, const Ref<AttrHeroVO>& attribute) { onAttruseRender(cell, *attribute); });
    _btnOk.onClick = [this] { onHeroBreakUp(); };
}

void HeroSoulBreakUpView::init(const OwnedHeroArgs& args) {
    if (!App::db->passport->getPlayerhero(args.heroId))
        return;
    request = args;
    changed = false;
    open();
    initHeroInfo();
}

void HeroSoulBreakUpView::close(const QString& type) {
    if (changed)
        request.callback();
    UIPanelPop::close(type);
}

void HeroSoulBreakUpView::initHeroInfo() {
    hero = App::db->passport->getPlayerhero(request.heroId);
    // An answer may take the hero away.
    if (!hero)
        return close();
    const auto quality = Looks::stageGradeOf(hero);
    const auto souls = App::db->passport->getSoul(hero->template_);
    const int owned = souls ? toInt(souls->amount) : 0;
    const bool possible = quality && orZero(hero->breakup) < quality->breakMax;
    // Must be set before setRows, because the cells read a cost of 0 as the limit and then show no
    // gain.
    cost = possible ? Utils::countBreakNum(hero->breakup, *quality) : 0;

    showBadge(hero, _mcInfo, _tfName, _mcQual);
    _tfTimes.setNumber(hero->breakup);
    _tfItem0.setNumber(owned);
    _tfItem1.setNumber(cost);
    _tfHidd0.setNumber(hero->potential);
    _tfHidd1.setNumber(orZero(hero->potential) + (possible ? orZero(quality->potentialbreak) : 0));
    _mcAttruse.setRows(App::db->attrhero);
    // The limit is tested apart from the price: there the cost is 0, so owned < cost alone would
    // leave the button enabled.
    _btnOk.setDisabled(!possible || owned < cost);
    _mcOK.setGrey(_btnOk.disabled());
    Guidance::initTask(*this);
}

void HeroSoulBreakUpView::onAttruseRender(AttrChangeUI& cell, const AttrHeroVO& attribute) const {
    const double now = Growth::awakenedValue(*hero, attribute, hero->breakup);
    // After 2 awakenings the cell compares the values at 2 and 3.
    const double after = cost == 0 ? now : Growth::awakenedValue(*hero, attribute, orZero(hero->breakup) + 1);
    cell.show(attribute, now, after);
    cell._tfNum_add.setText(toText(after - now));
    cell._tfNum_add.setVisible(true);
    cell._mcBg.setVisible(true);
}

void HeroSoulBreakUpView::onHeroBreakUp() {
    // Set at the press, so closing before the answer arrives still calls the opener back.
    changed = true;
    App::action->hero.breakup(request.heroId, {shown, [this] { initHeroInfo(); }});
    App::sound->playSound("itembox");
}
