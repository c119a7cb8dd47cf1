/*
 * Runs the ladder: the list of opponents, the top ten, the rewards by yesterday's rank, and the
 * fights. The first two pages share one list, which is filled from the server on each visit, while
 * the reward bands are set once and then only refreshed. A challenge passes the cooldown and
 * Contests::confirmFight before it is sent, and its answer carries both the new list and the
 * result. Passport events keep the free fights, the cooldown and the reward buttons up to date.
 */
#include "game/gamefront/battle/PVPListView.h"

#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/Contests.h"
#include "game/common/Guidance.h"
#include "game/common/PlayerFigures.h"
#include "game/common/Rivals.h"
#include "routes/adventure.h"
#include "routes/shop.h"
#include "utils/ComponentUtils.h"

namespace {

bool holdsYesterdaysRank(const Ref<LadderScoreVO>& band) {
    const double rank = orZero(App::db->passport->ladderrankbefore);
    // Both ends belong to the band: one from 4 to 10 holds rank 4 and rank 10. A missing rank
    // counts as 0.
    return band->from <= rank && rank <= band->to;
}

/// The first band when the rank lies in none.
int yesterdaysBand() {
    const auto& bands = App::db->ladderscore;
    const auto found = std::ranges::find_if(bands, holdsYesterdaysRank);
    return found == bands.end() ? 0 : int(found - bands.begin());
}

void drawHolder(LadderRowUI& cell, const Value& holder) {
    // The holder of a place is either a player's record or the id of a robot, which is looked up
    // among the ladder records.
    if (const auto player = holder.as<PassportVO>()) {
        cell._mcInfo._tfName.setText(player->name);
        cell._mcHero.setDataSource(leaderOf(player));
    } else {
        const auto robot = App::db->get<LadderVO>(holder.text());
        // The robot, its first fighter and that fighter's hero may each be missing; the name or
        // the picture is then left empty.
        const auto fighter = robot ? robot->fighters.value(0) : nullptr;
        const auto leader = fighter ? fighter->hero : nullptr;
        cell._mcInfo._tfName.setText(robot ? robot->name : QString());
        cell._mcHero.setDataSource(leader.as<HeroVO>());
        if (leader)
            cell._mcHero._mcHead.setSkin(leader->getIcon());
    }
    cell._mcHero._tfLevel.setText({});
}

void drawReward(EveryItemView& cell, const Ref<LadderBonusVO>& reward) {
    cell.setVisible(bool(reward));
    // A band may have fewer than two rewards, and the cell without one is hidden.
    if (!reward)
        return;
    cell.setDataSource(reward->item);
    cell.showAmount(reward->value);
    cell._tfName.setVisible(false);
}

} // namespace

PVPListView::PVPListView() {
    back = {Screen::of<ActivityView>()};
    _mcPage.bind(_mcBattles);
    _btnBuy.onClick = [] { App::dialog->showPanel<PVPShopView>(); };
    _mcTab.onSelect = [this](int page) { onTabSelect(page); };
    _mcBattles.onRender([this](LadderRowUI& cell, const Value& row) { drawRow(cell, row); });
    _mcScores.onRender([this](LadderBandUI& cell, const Ref<LadderScoreVO>& band) { drawBand(cell, band); });
    _mcScores.setRows(App::db->ladderscore);
}

void PVPListView::init() {
    listen(PassportEvent::FREELADDER_UPDATE, [this] { drawFreeFights(); });
    listen(PassportEvent::LADDERCDTIME_UPDATE, [this] { drawCooldown(); });
    listen(PassportEvent::LADDERRANKBEFORE_UPDATE, [this] { _mcScores.refresh(); });
    drawFreeFights();
    drawCooldown();
    open();
    // Every opening starts on the contest page, whichever page was chosen last.
    _mcTab.reselect(Contest);
    Guidance::initTask(*this);
}

void PVPListView::onTabSelect(int page) {
    _mcBattles.setVisible(page != Rewards);
    _mcScores.setVisible(page == Rewards);
    const OnAnswer onList{shown, [this](const Value& list) {
                              showRows(list);
                              // The rows exist only now, so the guide gets another chance to find
                              // its node among them.
                              Guidance::initTask(*this);
                          }};
    if (page == Contest) {
        App::action->ladder.list(onList);
    } else if (page == TopTen) {
        App::action->ladder.list10(onList);
    } else {
        _mcPage.setVisible(false);
        _mcScores.refresh();
        // Brings the player's own band into view, or the first one if yesterday's rank lies in
        // none.
        _mcScores.scrollTo(yesterdaysBand());
    }
}

void PVPListView::showRows(const Value& list) {
    _mcBattles.setRows(list.items());
    _mcBattles.scrollTo(0);
    _mcPage.rewind();
}

void PVPListView::drawRow(LadderRowUI& cell, const Value& row) {
    const int rank = row["ladderrank"].toInt();
    const QString relation = row["relation"].text();
    const auto player = row["passport"].as<PassportVO>();
    drawHolder(cell, row["passport"]);
    cell._mcInfo._tfRank.setNumber(rank);

    // Sets everything about the button each time, because the cell may have shown a row with
    // another relation before.
    const auto offer = [&button = cell._btnUse](const char* label, Tone tone, std::function<void()> action) {
        button.setVisible(true);
        button.setDisabled(false);
        button.setLabel(label);
        button.setTone(tone);
        button.onClick = std::move(action);
    };
    if (relation == u"opponent") {
        offer("挑战", Tone::Orange, [=, this] { challenge(rank); });
    } else if (relation == u"enemy") {
        offer("反击", Tone::Red, [=, this] { challenge(rank); });
    } else if (relation == u"self") {
        offer("刷新", Tone::Green, [this] { _mcBattles.refresh(); });
    } else if (relation == u"top10" && player) {
        // The action is left empty here because offerLineUp takes over the button. A robot among
        // the top ten fails the test for a player and gets no button.
        offer("显示", Tone::Blue, nullptr);
        offerLineUp(cell._btnUse, player);
    } else {
        cell._btnUse.setVisible(false);
    }
}

void PVPListView::drawBand(LadderBandUI& cell, const Ref<LadderScoreVO>& band) {
    // A band of one rank shows a single number, "1" and not "1-1"; a wider one shows "4-10".
    cell._tfName.setText(band->from == band->to ? toText(band->from) : toText(band->from) + "-" + toText(band->to));
    // Only the band with yesterday's rank offers its reward; the rows are drawn again once it has
    // been accepted.
    cell._btnGet.setVisible(holdsYesterdaysRank(band));
    cell._mcTxt.setVisible(cell._btnGet.visible());
    cell._btnGet.onClick = [this] { App::action->ladder.accept({shown, [this] { _mcScores.refresh(); }}); };
    drawReward(cell._mcInfo0, band->rewards.value(0));
    drawReward(cell._mcInfo1, band->rewards.value(1));
    // A single reward stands in the middle; otherwise the first moves aside for the second.
    cell._mcInfo0.setX(band->rewards.size() == 1 ? LadderBandUI::centredX : LadderBandUI::staggeredX);
}

void PVPListView::drawFreeFights() {
    _tfTimes.setText(toText(ladderFightsLeft(*App::db->passport)));
}

void PVPListView::drawCooldown() {
    // Gives the time left in milliseconds, or nothing once the cooldown is over: 90 seconds left
    // give 90000. The display is shown and hidden along with it.
    countdown("cooldown", [this]() -> std::optional<double> {
        const double left = Contests::secondsUntil(App::db->passport->laddercdtime);
        _mcCD.setVisible(left > 0);
        if (left <= 0)
            return {};
        _tfCountdown.setNumber(left);
        return left * 1000;
    });
}

void PVPListView::challenge(int rank) {
    const PassportVO& player = *App::db->passport;
    if (Contests::secondsUntil(player.laddercdtime) > 0) {
        // Once the cooldown has been cleared, challenge starts over with the same rank. It reads
        // the passport again, so the fight goes on only if the cooldown is really gone, and the
        // question about the fight itself still follows.
        const auto clear = [=, this] { App::action->ladder.clearcd({shown, [=, this] { challenge(rank); }}); };
        return App::dialog->confirm("争霸冷却时间中，是否花费10黄金进行清除~", {shown, clear});
    }
    const auto execute = [=, this] {
        // Waits until the player has agreed, so a cancelled challenge leaves the noted items
        // alone. Without it the result could list items from before this fight.
        Utils::forgetObtainedItems();
        App::action->ladder.execute(rank, {shown, [this](const Value& answer) { onExecuteComplete(answer); }});
    };
    Contests::confirmFight(ladderFightsLeft(player), {shown, execute});
}

void PVPListView::onExecuteComplete(const Value& answer) {
    // The list is replaced before the result is looked at, so the rows are current even when the
    // fight was refused.
    showRows(answer["list"]);
    // The result may be an error instead of a fight, and then there is nothing to play: the
    // message is shown and the player stays on the ladder.
    if (const auto error = answer["result"].as<ErrorCodeVO>())
        return App::dialog->alert(ComponentUtils::getErrorMessage(error->id));
    Contests::playFight(answer, Screen::of<PVPListView>());
}
