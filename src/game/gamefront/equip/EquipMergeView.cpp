/*
 * Runs the smeltery around two lists: the pieces that can be smelted, and a strip of the fragments
 * chosen for the selected one. Selecting a piece goes through showRow, which sets the need and
 * empties the strip; the strip's buttons then add fragments or change their counts within that
 * need. Smelting sends the strip to the server, and its completion raises the row's level code and
 * draws the piece again.
 */
#include "game/gamefront/equip/EquipMergeView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"
#include "game/common/group/equip/EquipValues.h"
#include "routes/adventure.h"

EquipMergeView::EquipMergeView() {
    back = {Screen::of<ActivityView>()};
    _mcList.onSelect = [this](int) { showRow(); };
    _mcPiece.onRender([this](EquipMergeItemView& cell, const ChosenFragment& fragment, int index) {
        cell.setDataSource(fragment);
        // Only an empty cell opens the chooser, so a cell that is drawn again with a fragment must
        // drop that handler.
        cell.onClick = nullptr;
        cell._btnLess.onClick = [=, this] { changeCount(index, -1); };
        cell._btnAdd.onClick = [=, this] { changeCount(index, 1); };
    });
    _mcPiece.onRenderEmpty = [this](EquipMergeItemView& cell, int) {
        cell.setDataSource({});
        cell.onClick = [this] { onBtnAdd(); };
    };
    _btnAdd.onClick = [this] { onBtnAdd(); };
    _btnClear.onClick = [this] { _mcPiece.setRows({}); };
    _btnUpgrade.onClick = [this] { smelt(); };
}

void EquipMergeView::init() {
    _mcList.setRows(smeltablePieces(*App::db->passport));
    _mcList.scrollTo(0);
    // An empty list selects nothing, which showRow and smelt both allow for.
    _mcList.setSelectedIndex(_mcList.count() > 0 ? 0 : -1);
    showRow();
    open();
    Guidance::initTask(*this);
}

void EquipMergeView::showRow() {
    const SmeltRow row = _mcList.selectedRow();
    const int stage = Equips::stageOf(row.amount);
    // At the last stage this equals the present stage, so no next record is looked up, the need is
    // 0 and both attribute figures are the same.
    const int nextStage = row.equip ? std::min(stage + 1, lastSmeltingStage()) : 0;
    const auto next =
        nextStage > stage ? App::db->get<EquipStageVO>("equipstage_" + QString::number(nextStage)) : nullptr;
    need = next ? toInt(next->pieceamount) : 0;

    // The chosen fragments were meant for the former piece's type and need, so they can't be kept.
    _mcPiece.setRows({});
    _mcInfo.setDataSource(row.key);
    _mcType.setSkin(Looks::iconOf(Equips::mainAttributeOf(row.equip)));
    _tfNum.setNumber(Utils::countEquipAttr(row.equip, row.amount));
    _tfNum_1.setNumber(Utils::countEquipAttr(row.equip, row.amount + (next ? Equips::oneStage : 0)));
    _tfStar0.setNumber(stage);
    _tfStar1.setNumber(nextStage);
    _tfPieceNum.setNumber(need);
    _mcMaterial.setDataSource(next ? Ref<VOBase>(next->material) : nullptr);
    _mcMaterial.showAmount(next ? next->materialamount : 0);
}

// A need of 10 with 6 and 3 in the strip leaves 1.
int EquipMergeView::stillNeeded() const {
    int missing = need;
    for (const ChosenFragment& fragment : _mcPiece.rows())
        missing -= fragment.amount;
    return missing;
}

// Refuses in turn when no piece is selected, when there is no further stage and when the strip
// already covers the need. The chooser is asked only for what is still missing, which also limits
// the count it returns.
void EquipMergeView::onBtnAdd() {
    const auto equip = _mcList.selectedRow().equip;
    if (!equip)
        return App::dialog->alert("未选择要熔炼的军备");
    if (need == 0)
        return App::dialog->alert("军备已不能熔炼");
    if (stillNeeded() <= 0)
        return App::dialog->alert("碎片已经足够熔炼");
    App::dialog->showPanel<EquipMergeSelectView>(
        {equip->type, stillNeeded(), {shown, [this](const ChosenFragment& fragment) { addFragment(fragment); }}});
}

void EquipMergeView::addFragment(const ChosenFragment& fragment) {
    auto strip = _mcPiece.rows();
    // A kind that is already in the strip is not added again, since a second cell could spend the
    // same stack twice.
    if (std::ranges::count(strip, fragment.item, &ChosenFragment::item) > 0)
        return;
    strip.push_back(fragment);
    _mcPiece.setRows(strip);
}

void EquipMergeView::changeCount(int index, int step) {
    // Once nothing is missing, a step of 1 stops here while a step of -1 still passes.
    if (step > stillNeeded())
        return;
    auto strip = _mcPiece.rows();
    // Keeps the count between 1 and the limit set when the fragment was chosen; with a limit of
    // 12, a step up from 12 stays at 12.
    strip[index].amount = std::max(1, std::min(strip[index].amount + step, strip[index].max));
    _mcPiece.setRows(strip);
}

void EquipMergeView::smelt() {
    // The index is captured now, so that the completion raises the piece that was sent even if the
    // selection has moved since.
    if (const int index = _mcList.selectedIndex(); index >= 0)
        App::action->equip.upgrade(_mcList.selectedRow().key, _mcPiece.rows(),
                                   {shown, [=, this] { onUpgradeComplete(index); }});
}

void EquipMergeView::onUpgradeComplete(int index) {
    // Not rebuilt, so that the piece keeps its place, even at the last stage.
    auto rows = _mcList.rows();
    // The row has its own copy of the level code, so the finished stage is added here before
    // showRow reads it.
    rows[index].amount += Equips::oneStage;
    _mcList.setRows(rows);
    showRow();
    App::sound->playSound("itembox");
}
