/*
 * Previews a hero at its present and its next quality and sends the upgrade. init keeps the hero,
 * fills both halves and the stone, and opens last. Nothing is refreshed in place: the answer
 * closes this view and opens HeroShipInfoView for the same hero.
 */
#include "game/gamefront/hero/HeroStageUpView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/group/Looks.h"
#include "game/gamefront/hero/Growth.h"
#include "game/gamefront/hero/HeroBadge.h"

HeroStageUpView::HeroStageUpView() {
    // Reads hero at drawing time, so init must set it before showValues hands over the rows.
    _mcAttruse.onRender([this](AttrChangeUI& cell, const Ref<AttrHeroVO>& attribute) {
        const auto value = Growth::advancedValue(*hero, *attribute);
        cell.show(*attribute, value.before, value.after);
        cell._tfNum_1.setWidth(cell.widthWithoutGain);
    });
    _btnOk.onClick = [this] { App::action->hero.upgrade(hero->id, {shown, [this] { onHeroStageUpComplete(); }}); };
}

void HeroStageUpView::init(const OwnedHeroArgs& args) {
    const auto owned = App::db->passport->getPlayerhero(args.heroId);
    const auto quality = Looks::stageGradeOf(owned);
    if (!quality)
        return;
    hero = owned;
    advanced = args.callback;
    showQualities();
    showValues();
    showStone(*quality);
    open();
}

void HeroStageUpView::showQualities() {
    const double nextStage = orZero(hero->stage) + 1;
    const auto next = Utils::stageQuality(hero->templateDict(), nextStage);
    showBadge(hero, _mcInfo0, _tfName0, _mcQual0);
    // The second badge starts as a copy of the first. Only the quality, the frame and the level
    // are then replaced, so without a next quality both sides look alike.
    showBadge(hero, _mcInfo1, _tfName1, _mcQual1);
    if (next) {
        _mcQual1.setSkin(next->getTxt());
        _mcInfo1._mcBack.setSkin(next->getIcon());
        // The same experience is counted again at the next stage, since the level depends on both.
        _mcInfo1._tfLevel.setText(Looks::levelText(Utils::countHeroLevel(hero->template_, hero->exp, nextStage)));
    }
    _tfBreakup0.setText("已觉醒" + toText(orZero(hero->breakup)) + "次");
    _tfBreakup1.setText(next ? "已觉醒0次" : _tfBreakup0.text());
    _tfInfo.setText(next ? "可使用进阶石提升已充分觉醒武将的品质，并重置觉醒次数。"
                         : "该武将进阶上限已满，请等待后续版本开放。");
    _btnOk.setDisabled(!next);
    _mcOK.setGrey(!next);
}

void HeroStageUpView::showValues() {
    const auto before = Growth::valuesAt(hero->templateDict(), hero->stage);
    const auto after = Growth::valuesAt(hero->templateDict(), orZero(hero->stage) + 1);
    _mcGrowup0.setSkin(Growth::gradeOf(before)->getTxt());
    // With no values for the next stage the present grade stands on both sides.
    _mcGrowup1.setSkin(Growth::gradeOf(after ? after : before)->getTxt());
    _mcAttruse.setRows(App::db->attrhero);
}

void HeroStageUpView::showStone(const HeroQualityVO& quality) {
    const auto& stone = quality.upgradeStone;
    mcItem.setDataSource(ItemEntry{stone, quality.upgradeAmount});
    // At the last quality there is no stone to show.
    mcItem.setVisible(bool(stone));
    _tfHaveItem.setText(stone ? "拥有" + stone->name : QString());
    _tfItem0.setText(stone ? toText(amountInBag(stone->id)) : QString());
}

void HeroStageUpView::onHeroStageUpComplete() {
    // The opener is told first, then this view closes and the hero's screen opens. The id can
    // still be read after close because hero keeps the record.
    advanced();
    close();
    App::dialog->showPanel<HeroShipInfoView>({.heroId = hero->id});
    App::sound->playSound("itembox");
}
