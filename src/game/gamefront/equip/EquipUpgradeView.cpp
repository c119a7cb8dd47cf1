/*
 * Enhances one owned piece and shows what it gained. init finds the piece and its record, and
 * showPiece draws the figures for a level code. The buttons send the request through enhance; the
 * answer says how many levels were gained, from which onUpgradeComplete works out the comparison,
 * redraws the piece and tells the opener. The piece is looked up again in the passport after each
 * answer, since its level code changes there.
 */
#include "game/gamefront/equip/EquipUpgradeView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "routes/index.h"

#include <cmath>

// Five levels share a row of the table, and levels past its end use the last row. Level 12 reads
// row 2; if that row says 101 and the rates are 1.5 and 1, the price is 151.5, rounded up to 152.
// Without a table the price is 0.
double enhancementPrice(const EquipVO& equip, double code) {
    constexpr int levelsPerRow = 5;
    const auto table = ExpConfigEnum::EQUIP();
    if (!table || table->exps.empty())
        return 0;
    const auto row = table->exps[std::min(Equips::levelOf(code) / levelsPerRow, table->exps.size() - 1)];
    return std::ceil(toInt(row->exp) * equip.quality->rate * equip.type->rate);
}

EquipUpgradeView::EquipUpgradeView() {
    _btnUpgrade.onClick = [this] { enhance({}); };
    _btnQuick.onClick = [this] { enhance("quick"); };
    _mcResult1._mcAttr.onRender([](SpecialChangeRowUI& cell, const std::pair<SpecialValue, SpecialValue>& change) {
        cell._mcIcon.setSkin(Looks::iconOf(change.first.attribute));
        cell._tfNum_0.setNumber(change.first.value);
        cell._tfNum_1.setNumber(change.second.value);
    });
}

void EquipUpgradeView::init(const EquipSlotArgs& args) {
    const auto piece = App::db->passport->getEquip(args.equipId);
    const auto record = piece ? App::db->get<EquipVO>(piece->item) : nullptr;
    // Leaves before any member changes, so an unknown piece neither opens the dialog nor replaces
    // the one held.
    if (!record)
        return;
    equipId = args.equipId;
    callback = args.callback;
    equip = record;
    // Results of an earlier enhancement must not show beside a new piece.
    for (Node* part : std::initializer_list<Node*>{&_mcResult, &_mcResult1, &_mcEffect})
        part->setVisible(false);
    // A piece may have no main attribute; its number is then hidden and its special attributes
    // carry the information.
    const auto main = Equips::mainAttributeOf(equip);
    _mcType.setSkin(Looks::iconOf(main));
    _tfNum.setVisible(bool(main));
    _mcQual.setSkin(Looks::gradeWordOf(equip));
    _mcPic.setSkin(equip->getExtreme());
    // showChange hides the picture to make room for the result, so each opening has to bring it
    // back.
    _mcPic.setVisible(true);
    _tfDesc.setText(equip->desc);
    showPiece(piece->amount);
    open();
    Guidance::initTask(*this);
}

void EquipUpgradeView::showPiece(double code) {
    _mcInfo.setDataSource(equipId);
    _tfNum.setNumber(Utils::countEquipAttr(equip, code));
    _mcAttrs.setRows(Equips::specialsOf(equip, code));
    _tfMoney.setNumber(enhancementPrice(*equip, code));
}

// Both buttons end here and differ only in the mode they send.
void EquipUpgradeView::enhance(const QString& mode) {
    App::action->equip.qualify(equipId, mode,
                               {shown, [this](const Value& answer) { onUpgradeComplete(answer["result"].toInt()); }});
}

void EquipUpgradeView::onUpgradeComplete(int gained) {
    const auto piece = App::db->passport->getEquip(equipId);
    // Without the piece there is nothing left to compare or enhance.
    if (!piece)
        return close();
    // The passport already holds the new code, so the old one is found by subtraction: a code of
    // 17 after gaining 3 was 14.
    showChange(piece->amount - gained, piece->amount);
    showPiece(piece->amount);
    callback();
    // While a task is in progress, the dialog gives way to the main screen, and the sounds and the
    // critical effect are skipped.
    if (App::db->passport->taskDict()) {
        close();
        App::dialog->showPanel<GameFrontView>();
    } else if (gained > 1) {
        App::sound->playSound("itembox");
        // The first level is the ordinary gain, so only those beyond it count as critical: 3
        // gained shows the picture for 2.
        after("critical", 300, [=, this] { showCritical(gained - 1); });
    } else if (gained == 1) {
        App::sound->playSound("upgrade");
    }
}

void EquipUpgradeView::showChange(double before, double after) {
    const auto main = Equips::mainAttributeOf(equip);
    _mcPic.setVisible(false);
    // The two boxes differ in type but share the level fields, so the cast gives both branches a
    // common type to fill below.
    LevelChangeUI& box = main ? static_cast<LevelChangeUI&>(_mcResult) : _mcResult1;
    box.setVisible(true);
    box._tfLevel_0.setText(Looks::levelText(Equips::levelOf(before)));
    box._tfLevel_1.setText(Looks::levelText(Equips::levelOf(after)));
    if (main) {
        _mcResult._mcType_0.setSkin(main->getIcon());
        _mcResult._tfNum_0.setNumber(Utils::countEquipAttr(equip, before));
        _mcResult._tfNum_1.setNumber(Utils::countEquipAttr(equip, after));
        return;
    }
    const auto from = Equips::specialsOf(equip, before), to = Equips::specialsOf(equip, after);
    CheckedList<std::pair<SpecialValue, SpecialValue>> changes;
    // Pairs the values by position, which relies on specialsOf listing the same attributes in the
    // same order for both codes.
    for (int index = 0; index < from.size(); ++index)
        changes.push_back({from[index], to[index]});
    _mcResult1._mcAttr.setRows(changes);
}

void EquipUpgradeView::showCritical(int extraLevels) {
    // An effect still running from the previous enhancement would otherwise fight over the same
    // size and opacity.
    stopTweens(_mcEffect);
    _mcEffect.setSkin("png.dialog.txt.暴击" + QString::number(extraLevels));
    // Starts as a small mark at the middle of the screen, grows into its place and, after a pause,
    // fades out.
    _mcEffect.setPos(fullScreen.rect.center().x(), fullScreen.rect.center().y());
    _mcEffect.setSize(10, 10);
    _mcEffect.setAutoAlpha(1);
    tween(_mcEffect, 0.3,
          {.x = effectPlace.x(),
           .y = effectPlace.y(),
           .width = effectPlace.width(),
           .height = effectPlace.height(),
           .ease = Ease::BackInOut,
           .onComplete = [this] { tween(_mcEffect, 0.2, {.autoAlpha = 0, .delay = 0.4}); }});
}
