/*
 * Shows one battle and starts it, as a fight or as a sweep. Both buttons go through onBtnExecute,
 * which checks the action points, then the tries left, and only then branches. With hide set, init
 * never opens the panel and goes straight to the fight. A fight's answer leads to BattleFightView,
 * while a sweep goes directly to BattleResultView.
 */
#include "game/gamefront/battle/BattleListInfoView.h"

#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/Guidance.h"
#include "game/gamefront/battle/CampaignRules.h"
#include "routes/common.h"
#include "routes/index.h"
#include "routes/item.h"
#include "routes/shop.h"

namespace {

constexpr const char* sweepToken = "proptype_sweep";

/// A sweep is no fight, so the result screen gets a record made up here.
Ref<PKResultVO> sweepRecordOf(const WarBattleVO& battle) {
    const auto record = Ref<PKResultVO>::make();
    record->warid = battle.id;
    record->winner = 1;
    record->star = campaign::starsOf(battle);
    // The result screen picks its victor from the fighters of the winning side, so the player's
    // own heroes are listed as side 1.
    for (const auto& owned : App::db->passport->playerheroList()) {
        record->fighter1.push_back(Ref<PKHeroVO>::make());
        record->fighter1.back()->hero = owned->template_;
    }
    return record;
}

} // namespace

BattleListInfoView::BattleListInfoView() {
    _btnExec.onClick = [this] { onBtnExecute(Launch::Fight); };
    _btnSweep.onClick = [this] { onBtnExecute(Launch::Sweep); };
    _mcInfo.onClick = [] { App::dialog->showPanel<ItemInfoView>({sweepToken}); };
}

void BattleListInfoView::init(const BattleListInfoArgs& args) {
    if (!args.warBattle)
        return;
    battle = args.warBattle;
    initPanel();
    if (args.hide)
        return onBtnExecute(Launch::Fight);
    open();
    Guidance::initTask(*this);
}

void BattleListInfoView::initPanel() {
    _tfName.setText(battle->name);
    _tfM1.setNumber(battle->m1);
    _tfExp.setNumber(battle->exp);
    _tfTimes.setText(toText(campaign::triesLeft(*battle)) + u'/' + toText(battle->wartype->challenge));
    _mcItem.setRows(battle->rewards);
    _tfItem.setVisible(battle->rewards.empty());
    _tfAction.setNumber(battle->wartype->action);
    const int stars = campaign::starsOf(*battle);
    _mcStar.setVisible(stars > 0);
    // The frames count from 0, so three stars show frame 2. Without stars the picture is hidden
    // and the index of -1 is never seen.
    _mcStar.setIndex(stars - 1);
    _mcStatus.setVisible(stars <= 0);
    _tfSweep.setText("×" + toText(amountInBag(sweepToken)));
}

void BattleListInfoView::onBtnExecute(Launch launch) {
    if (orZero(App::db->passport->action) < battle->wartype->action)
        return App::dialog->showPanel<BuyActionView>();
    if (campaign::triesLeft(*battle) <= 0)
        return offerReset();
    if (launch == Launch::Sweep)
        return sweep();
    // Settled before the fight and kept for onBattleComplete, because a win may move the current
    // battle on and the comparison would then come out differently.
    showDialog = battle->id == campaign::currentBattleId();
    if (showDialog)
        App::dialog->showPanel<TaskDialogView>({battle->beforeword, surely([this] { fight(); })});
    else
        fight();
}

void BattleListInfoView::offerReset() {
    // Buying only fills the panel again with the new number of tries; the player has to press a
    // button once more to fight.
    const auto buy = [this] { App::action->battle.buy(battle->id, {life, [this] { initPanel(); }}); };
    App::dialog->confirm("您需要花费" + toText(battle->wartype->m2) + "元宝，来重置么", surely(buy));
}

void BattleListInfoView::fight() {
    // The result screen lists whatever is noted as obtained, so leftovers have to go before the
    // request, or they would show up as rewards of this fight.
    Utils::forgetObtainedItems();
    App::action->battle.execute(battle->id,
                                surely<const Value&>([this](const Value& answer) { onBattleComplete(answer); }));
}

void BattleListInfoView::sweep() {
    if (amountInBag(sweepToken) <= 0)
        return App::dialog->alert(PropTypeEnum::SWEEP()->name + "数量不足");
    // A battle has a star record only once it has been won, so this keeps sweeps to beaten
    // battles.
    if (!App::db->passport->getWarstar(battle->id))
        return App::dialog->alert("仅挑战通过的关卡方可一键扫荡");
    Utils::forgetObtainedItems();
    App::action->battle.sweep(battle->id, {life, [this] { onBattleSweepComplete(); }});
}

void BattleListInfoView::onBattleComplete(const Value& answer) {
    // After the very first battle the tutorial goes on at the main screen.
    const bool veryFirst = battle == App::db->war.front()->battles.value(0);
    App::dialog->showPanel<BattleFightView>(
        {.result = answer["result"].as<PKResultVO>(),
         .panel = veryFirst ? Screen::of<GameFrontView>() : Screen::of<BattleListView>(),
         .showDialog = showDialog});
}

void BattleListInfoView::onBattleSweepComplete() {
    close();
    // The id and the true make the campaign map open this battle's panel again on the way back,
    // ready for another sweep.
    App::dialog->showPanel<BattleResultView>(
        {.result = sweepRecordOf(*battle), .panel = Screen::of<BattleListView>({battle->id, true}), .sweep = true});
}
