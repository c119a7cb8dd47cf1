/*
 * Fills the tower's step panels, one class for each kind of step. Constructors set up how a cell
 * is drawn, and start or setDataSource then supplies the rows for the present run. Rules and sums
 * come from the Tower functions. Picks in the lists and most buttons are handled by BloodyView,
 * but skipping ahead and resetting are sent from here.
 */
#include "game/gamefront/adventure/bloody/BloodySteps.h"

#include "game/Game.h"
#include "game/gamefront/adventure/bloody/TowerRules.h"

namespace {

// The item cell fills its own name label from the line, so the source is set before the text is
// copied to the outer label. The inner label is hidden to keep the name from showing twice.
void showLine(BloodyRewardUI& cell, const ItemEntry& line) {
    cell._mcItem.setDataSource(line);
    cell._mcItem._tfName.setVisible(false);
    cell._tfName.setText(cell._mcItem._tfName.text());
}

} // namespace

BloodyStartItemView::BloodyStartItemView() {
    // An empty refusal means that the jump is allowed. The request has no answer handler;
    // BloodyView redraws when either of the player's runs changes.
    _btnArchive.onClick = [] {
        const QString refusal = Tower::jumpRefusal();
        refusal.isEmpty() ? App::action->bloody.jump() : App::dialog->alert(refusal);
    };
}

void BloodyStartItemView::start() {
    const auto first = App::db->passport->bloodyarchive1;
    // Decides between the two texts: a first run with a known step shows its stage and stars, and
    // anything else shows zeros.
    const bool begun = first && first->stepDict();
    _mcText.setSkin(begun ? "png.dialog.txt.魔王的游戏.魔王的游戏_2" : "png.dialog.txt.魔王的游戏.魔王的游戏_1");
    _tfAmount.setNumber(begun ? Tower::stageOf(*first) : 0);
    _tfLeft.setNumber(begun ? first->staramount : 0);
}

BloodyInitItemView::BloodyInitItemView() {
    _mcAttruse.onRender([](BloodyAttributeUI& cell, const Ref<AttrHeroVO>& attribute) {
        cell._mcType.setSkin(attribute->getIcon());
        cell._tfName.setText(attribute->name);
    });
}

void BloodyInitItemView::setDataSource(const Ref<CampaignBloodVO>& run) {
    _mcInfo.setDataSource(run);
    _tfAdd.setText(toText(Tower::firstBonus()) + u'%');
    _mcAttruse.setRows(App::db->attrhero);
}

BloodyBattleItemView::BloodyBattleItemView() {
    // The row's index picks the foe's picture, so the order of the difficulty table matters.
    _mcList.onRender([](BloodyDifficultyUI& cell, const Ref<BloodyDifficultyVO>& difficulty, int index) {
        cell._mcFoe.setSkin("png.dialog.tower.难度" + toText(index));
        cell._tfName.setText(difficulty->name);
        cell._tfNum.setNumber(difficulty->staramount);
    });
}

void BloodyBattleItemView::setDataSource(const Ref<CampaignBloodVO>& run) {
    _mcInfo.setDataSource(run);
    _mcList.setRows(App::db->bloodydifficulty);
}

// The cells read the attribute and the terms of an offer without a check, relying on setDataSource
// to leave out offers that lack either.
BloodyEnhanceItemView::BloodyEnhanceItemView() {
    _mcList.onRender([](BloodyOfferUI& cell, const Ref<BloodyEnhanceVO>& offer) {
        cell._tfName.setText(offer->name);
        cell._mcType.setSkin(offer->attrhero->getIcon());
        cell._tfEnhance.setText(percentText(offer->select->enhance) + u'%');
        cell._tfNum.setNumber(offer->select->starcost);
    });
}

void BloodyEnhanceItemView::setDataSource(const Ref<CampaignBloodVO>& run) {
    _mcInfo.setDataSource(run);
    Records<BloodyEnhanceVO> offers;
    // The run holds its offers as ids joined by commas. Ids without a record are dropped, so fewer
    // rows than ids may appear.
    for (const QString& id : run->enhance.split(u','))
        if (const auto offer = App::db->get<BloodyEnhanceVO>(id); offer && offer->attrhero && offer->select)
            offers.push_back(offer);
    _mcList.setRows(offers);
}

BloodyDrawItemView::BloodyDrawItemView() {
    _mcList.onRender(showLine);
}

void BloodyDrawItemView::setDataSource(const Ref<CampaignBloodVO>& run) {
    const Tower::Draw draw = Tower::drawOf(run);
    // The number of the draw's kind is part of the picture's name, so renumbering the kinds would
    // change the pictures.
    _mcText.setSkin("png.dialog.txt.魔王的游戏.领取奖励" + toText(draw.kind));
    _mcList.setRows(draw.lines);
    _mcInfo.setDataSource(run);
}

BloodyResultItemView::BloodyResultItemView() {
    _mcList.onRender(showLine);
    _btnReturn.onClick = [] { App::action->bloody.reset(); };
}

// Both runs must exist, since the best run and the totals read them without a check.
// Tower::position reaches the result step only after it has found both.
void BloodyResultItemView::start() {
    _mcInfo.setDataSource(Tower::bestRun());
    _mcList.setRows(Tower::totals());
    _mcListText.setVisible(_mcList.count() == 0);
}
