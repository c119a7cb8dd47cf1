/*
 * Sets the changes proposed by a training beside the hero's present values. init stores the answer
 * and the hero before the rows are set, as the cells read both. Confirming sends the request, and
 * its answer ends in close, the same way out as dropping the result, so the opener is called back
 * in either case.
 */
#include "game/gamefront/hero/HeroUpgradeResultView.h"

#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/Guidance.h"
#include "game/gamefront/hero/Growth.h"
#include "game/gamefront/hero/HeroBadge.h"

HeroUpgradeResultView::HeroUpgradeResultView() {
    _mcAttruse.onRender(
        [this](AttrChangeUI& cell, const Ref<AttrHeroVO>& attribute) { onAttruseRender(cell, *attribute); });
    _btnOk.onClick = [this] { App::action->hero.trainingconfirm({shown, [this] { onTrainingComplete(); }}); };
}

void HeroUpgradeResultView::init(const HeroUpgradeResultArgs& args) {
    const auto trained = App::db->passport->getPlayerhero(args.heroId);
    if (!trained)
        return;
    result = args;
    hero = trained;
    showBadge(hero, _mcInfo, _tfName, _mcQual);
    _tfHidd0.setNumber(hero->potential);
    _tfHidd1.setNumber(Growth::potentialAfter(*hero, result.training));
    _tfItem.setNumber(amountInBag(elixirId));
    _mcAttruse.setRows(App::db->attrhero);
    open();
    Guidance::initTask(*this);
}

void HeroUpgradeResultView::close(const QString& type) {
    // A dropped result has cost elixirs too.
    result.callback();
    UIPanelPop::close(type);
}

void HeroUpgradeResultView::onAttruseRender(AttrChangeUI& cell, const AttrHeroVO& attribute) const {
    const double now = Growth::trainedValue(*hero, attribute);
    // A value of 50 with a change of -3 shows 47 and a red 3 without its sign, for the colour and
    // the picture tell the direction. A change of 0 hides both.
    const int change = Growth::proposedChange(result.training, attribute);
    cell.show(attribute, now, now + change);
    cell._tfNum_add.setText(QString::number(std::abs(change)));
    cell._tfNum_add.setColour(change < 0 ? 0xff0000 : 0x00ff00);
    cell._tfNum_add.setVisible(change != 0);
    cell._mcBg.setSkin(change < 0 ? "png.dialog.icon.减益" : "png.dialog.icon.增益");
    cell._mcBg.setVisible(change != 0);
}

void HeroUpgradeResultView::onTrainingComplete() {
    close();
    App::sound->playSound("itembox");
}
