/*
 * Shows the outcome of a fight or sweep with victor, stars, items and experience, and leads back,
 * into a retry or on to the next battle. init draws everything at once and starts a timer; when it
 * fires, it ends the delay set for the fight, unlocks retry and next, and announces a new level.
 * Retry and next take the place of the OK button when the order came from the campaign map and was
 * no sweep.
 */
#include "game/gamefront/battle/BattleResultView.h"

#include "anim/Timers.h"
#include "core/utils/Delay.h"
#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/gamefront/battle/CampaignRules.h"
#include "game/gamefront/battle/fight/FightRules.h"
#include "routes/hero.h"
#include "routes/item.h"

namespace {

/// One of the side that really won; empty if it had nobody.
QString pickVictor(const FightOrder& order) {
    // The fighters come from the side that side1ReallyWon names, not from the winner field that
    // init reads.
    const auto& victors = side1ReallyWon(order) ? order.result->fighter1 : order.result->fighter2;
    const auto victor = victors.value(App::random->below(victors.size()));
    return victor ? victor->hero : QString();
}

} // namespace

BattleResultView::BattleResultView() {
    _btnOk.onClick = [this] { close("close"); };
    _btnReturn0.onClick = _btnReturn1.onClick = [this] { retry(); };
    _btnNext.onClick = [this] { next(); };
    _btnHero.onClick = [] { App::dialog->showPanel<HeroListView>(); };
    _btnUp.onClick = [] { App::dialog->showPanel<ItemListView>(); };
}

void BattleResultView::init(const FightOrder& fightOrder) {
    if (!fightOrder.result)
        return;
    order = fightOrder;
    back = {order.panel, order.callback};
    const bool won = order.result->winner == 1;
    _mcSuccess.setVisible(won);
    _mcFail.setVisible(!won);
    _mcBack.setIndex(won ? 0 : 1);
    showButtons(won);

    const double gained = takeRewards();
    const auto battle = App::db->get<WarBattleVO>(order.result->warid);
    // For a campaign battle the figure follows from its action cost: at 10 points per action, a
    // cost of 6 shows 60. Other fights show the experience found among the obtained items.
    // showLevelup works with that obtained amount in both cases.
    const double exp = battle ? AttrUseEnum::ACTION()->exp * battle->wartype->action : gained;
    _tfExp1.setNumber(exp);
    _tfExp2.setNumber(exp);
    (won ? _mcLeft : _mcRight).setDataSource(pickVictor(order));

    // Locked again on every init, as the view may be showing an earlier result.
    unlocked = false;
    App::timer->doOnce(App::db->playing, "release", 600, [this, gained] {
        Utils::setDelay(false);
        unlocked = true;
        showLevelup(gained);
    });
    open();
    if (won)
        dropStars();
    Guidance::initTask(*this);
}

void BattleResultView::onBack() {
    // The stars drop in only after a win, so only then do they have to leave.
    if (_mcSuccess.visible())
        for (Clip* star : stars)
            tweenOut(*star, "T", 0.5);
    App::sound->playMusic("intro");
    BattleResultUI::onBack();
}

double BattleResultView::takeRewards() {
    double exp = 0;
    Records<ZitemVO> items;
    for (const auto& obtained : App::db->passport->obtaintipList()) {
        if (obtained->item == u"attruse_exp")
            exp = orZero(obtained->amount);
        else
            items.push_back(obtained);
    }
    // The rows are collected by now, so the list can be emptied; otherwise the next result would
    // show these items again.
    Utils::forgetObtainedItems();
    _tfNone.setVisible(items.empty());
    _mcList.setRows(items);
    return exp;
}

void BattleResultView::showButtons(bool won) {
    const bool inCampaign = order.panel.is<BattleListView>() && !order.sweep;
    _btnReturn0.setVisible(inCampaign);
    _btnReturn1.setVisible(inCampaign);
    // No battle after the newest open one can be entered yet. After a lost attempt at it there is
    // therefore no next button.
    _btnNext.setVisible(inCampaign && order.result->warid != campaign::currentBattleId());
    _btnOk.setVisible(!inCampaign);
    _btnOk.setX(won ? 692 : 572);
}

void BattleResultView::dropStars() {
    constexpr double delays[] = {0.5, 0.8, 1};
    for (int index = 0; Clip * star : stars) {
        // The first star is lit for any win. With star = 2 the second is lit too, since 2 > 1, and
        // the third stays dark.
        const bool lit = index == 0 || order.result->star > index;
        star->setIndex(lit ? 0 : 1);
        // index moves on only here, after the star's state has been read from it; the sound comes
        // as each lit star lands.
        tweenIn(*star, "T", 0.5, delays[index++], [lit] {
            if (lit)
                App::sound->playSound("star");
        });
    }
}

void BattleResultView::showLevelup(double gained) {
    const auto player = App::db->passport;
    if (!player || !campaign::raisedLevel(gained))
        return;
    if (const auto reward = App::db->get<LevelRewardVO>("levelreward_" + toText(player->level)))
        Utils::showRewardNotice(reward);
}

void BattleResultView::retry() {
    // The true hides the battle's panel, so its checks run and the fight starts without another
    // click.
    if (unlocked)
        App::dialog->showNew<BattleListInfoView>({App::db->get<WarBattleVO>(order.result->warid), true});
}

void BattleResultView::next() {
    if (unlocked)
        App::dialog->showPanel<BattleListView>({campaign::nextBattleId(order.result->warid), true});
}
