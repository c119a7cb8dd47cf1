/*
 * Lets the player choose a training mode for a hero and asks for a training. The answer opens
 * HeroUpgradeResultView, and when that closes, updateHeroInfo reads the hero again, so the next
 * training starts from current numbers. The modes are sorted and set once, in the constructor,
 * while init only selects the first.
 */
#include "game/gamefront/hero/HeroUpgradeView.h"

#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/Guidance.h"
#include "game/common/LevelGate.h"
#include "game/gamefront/hero/Growth.h"
#include "game/gamefront/hero/HeroBadge.h"

HeroUpgradeView::HeroUpgradeView() {
    _mcAttruse.onRender([this](HeroAttrCellUI& cell, const Ref<AttrHeroVO>& attribute) {
        cell._mcType.setSkin(attribute->getIcon());
        cell._tfNum.setNumber(Growth::trainedValue(*hero, *attribute));
    });
    _mcSelect.onRender([this](TrainingModeUI& cell, const Ref<HeroTrainingVO>& mode, int index) {
        cell._btn.setSelected(index == _mcSelect.selectedIndex());
        cell._name.setText(mode->name);
        cell._m2.setNumber(mode->m2);
        cell._m2.setVisible(mode->m2 > 0);
        cell._icon.setVisible(mode->m2 > 0);
    });
    // The cells draw their own selected state, so a new choice needs them drawn again.
    _mcSelect.onSelect = [this](int) { _mcSelect.refresh(); };
    _btnUpgrade.onClick = [this] { onBtnUpgrade(); };

    Records<HeroTrainingVO> modes = App::db->herotraining;
    // Sorts by m2 first and by training second: (5, 1), (0, 2), (0, 1) become (0, 1), (0, 2), (5,
    // 1). Row 0, which init selects, therefore has the lowest m2.
    std::ranges::stable_sort(modes, {},
                             [](const auto& mode) { return std::pair(orZero(mode->m2), orZero(mode->training)); });
    _mcSelect.setRows(modes);
}

void HeroUpgradeView::init(const OwnedHeroArgs& args) {
    if (!passLevelGate(DialogEnum::HEROUPGRADE()) || !App::db->passport->getPlayerhero(args.heroId))
        return;
    request = args;
    _mcSelect.setSelectedIndex(0);
    open();
    updateHeroInfo();
}

void HeroUpgradeView::close(const QString& type) {
    // Runs on every close, with or without a training, so the opener's callback must bear being
    // called when nothing has changed.
    request.callback();
    UIPanelPop::close(type);
}

void HeroUpgradeView::updateHeroInfo() {
    hero = App::db->passport->getPlayerhero(request.heroId);
    // An answer may take the hero away.
    if (!hero)
        return close();
    showBadge(hero, _mcInfo, _tfName, _mcType);
    _mcAttruse.setRows(App::db->attrhero);
    _tfPot.setNumber(hero->potential);
    _tfItem.setNumber(amountInBag(elixirId));
    Guidance::initTask(*this);
}

void HeroUpgradeView::onBtnUpgrade() {
    // Without a selected row the press does nothing.
    if (const auto mode = _mcSelect.selectedRow())
        App::action->hero.trainingreq(request.heroId, mode->id,
                                      {shown, [this](const Value& answer) { onBtnUpgradePreview(answer); }});
}

void HeroUpgradeView::onBtnUpgradePreview(const Value& answer) {
    App::dialog->showPanel<HeroUpgradeResultView>(
        {request.heroId, answer["training"].as<TrainingVO>(), {shown, [this] { updateHeroInfo(); }}}, false);
}
