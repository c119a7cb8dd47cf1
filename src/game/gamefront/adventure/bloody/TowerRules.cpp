/*
 * Derives the tower's state and rewards from the player's records, without changing them. position
 * looks at the first run and then the second and returns the earliest step still to be done. The
 * other functions supply what the step panels show: the first bonus, the reason a jump is refused,
 * the draw, and the better run with the sum of all rewards. stageOf, which turns a run into a
 * stage number, underlies the comparison and the sum.
 */
#include "game/gamefront/adventure/bloody/TowerRules.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Belongings.h"

namespace Tower {
namespace {

const PassportVO& player() {
    return *App::db->passport;
}

// Finds the player's group, the one with the highest level that he has reached: with groups at 30,
// 50 and 70, level 60 belongs to 50. The server keeps one board per group in a field named
// "bloody" plus the group's uuid. Without a group the board is empty and the answer is no.
bool isOnBoard() {
    Ref<BloodyGroupVO> own;
    for (const auto& group : App::db->bloodygroup)
        if (group->level <= player().level && (!own || group->level >= own->level))
            own = group;
    const Value board = own ? Value(App::db->server)["bloody" + own->uuid] : Value();
    return std::ranges::any_of(board.items(),
                               [](const Value& entry) { return entry["passport"]["id"].text() == player().id; });
}

bool hasBonus(const CampaignBloodVO& run) {
    return std::ranges::any_of(std::array{run.attack, run.defense, run.momentum, run.troop}, isNonZero);
}

Records<BloodyBonusVO> rewardsOf(const Ref<BloodyStageGroupVO>& group) {
    return group && group->stage ? group->stage->rewards : Records<BloodyBonusVO>();
}

// Counts the fighter slots open at the player's level, but gives at least 4: two open slots give
// 4, and five give 5.
int teamSize() {
    constexpr int smallest = 4;
    const auto isOpen = [](const auto& slot) { return slot->level <= player().level; };
    return std::max(smallest, int(std::ranges::count_if(HeroTypeEnum::FIGHTER()->stages, isOpen)));
}

// The position in the VIP table is taken as the VIP number, so the table must be in order from 0.
// If no entry allows the jump, 4 is named.
int lowestJumpingVip() {
    const auto& levels = App::db->vip;
    const auto first = std::ranges::find_if(levels, [](const auto& vip) { return vip->bloody > 0; });
    return first == levels.end() ? 4 : int(first - levels.begin());
}

ItemEntry copper(double amount) {
    return {AttrUseEnum::M1(), orZero(amount)};
}

} // namespace

// The order of the tests is the order of play: the first bonus, the draw, the enhancement, then
// the battle. The second run is looked at only when the first has nothing left to do, and a
// missing run in either place leads to the start step.
Position position() {
    for (const auto& run : {player().bloodyarchive1, player().bloodyarchive2}) {
        if (!run || run->step.isEmpty())
            return {Step::Start};
        // A player on his group's board skips the choice of a first bonus even if the run has
        // none.
        if (!hasBonus(*run) && !isOnBoard())
            return {Step::FirstBonus, run};
        if (!rewardsOf(run->beforeDict()).empty() && !isNonZero(run->draw))
            return {Step::Draw, run};
        // Both an empty text and "0" mean that no offers are open.
        if (!run->enhance.isEmpty() && run->enhance != u"0")
            return {Step::Enhance, run};
        if (!isNonZero(run->finished))
            return {Step::Battle, run};
    }
    return {Step::Result};
}

int firstBonus() {
    // Whole-number division gives one percent for each full five stars on top of 10: 47 stars give
    // 9 + 10 = 19.
    return toInt(player().bloodystaramount) / 5 + 10;
}

// Gives the first reason against a jump, or an empty text when there is none. The VIP right is
// tested first, then a run stored today, then that the stored run's team size equals the one open
// to the player now.
QString jumpRefusal() {
    const auto vip = playerVip();
    if (!vip || !isNonZero(vip->bloody))
        return "VIP" + toText(lowestJumpingVip()) + "及以上用户可使用一键跳过功能";
    const auto stored = player().bloodyarchive3;
    if (!stored || !TimeUtils::isToday(stored->storetime))
        return "您昨日并无“魔王的游戏”记录，无法使用“旧的旅途”。";
    const auto step = stored->stepDict();
    if (!step || !step->group || step->group->stageamount != teamSize())
        return "您上次存档记录与您现在所在的组别不一致，不能使用“旧的旅途”。";
    return {};
}

// On the second run, stars already drawn for this step reduce the reward to copper for the
// difference. With 10 drawn, 15 now and a rate of 200, that is 5 * 200 = 1000; with 15 drawn it is
// nothing. With none drawn, as on the first run, the items come with 15 * 200 = 3000. The step
// before must have a record, which position ensures by choosing the draw only when that step has
// rewards.
Draw drawOf(const Ref<CampaignBloodVO>& run) {
    const auto won = run->beforeDict();
    const double drawn = run == player().bloodyarchive2 ? numberIn(player().bloodydrawstars, run->before) : 0;
    if (drawn != 0 && run->starreward > drawn)
        return {Draw::ExtraStars, {copper((run->starreward - drawn) * won->m1rate)}};
    if (drawn != 0)
        return {Draw::AlreadyDrawn};
    Draw draw{Draw::Full};
    for (const auto& reward : rewardsOf(won))
        draw.lines.push_back({reward->item, reward->value});
    draw.lines.push_back(copper(run->starreward * won->m1rate));
    return draw;
}

// On the same step the run with more stars wins, otherwise the one at the higher stage; a tie
// gives the second run. Both runs must exist.
Ref<CampaignBloodVO> bestRun() {
    const auto first = player().bloodyarchive1, second = player().bloodyarchive2;
    const bool firstIsBetter = first->step == second->step ? orZero(first->staramount) > orZero(second->staramount)
                                                           : stageOf(*first) > stageOf(*second);
    return firstIsBetter ? first : second;
}

CheckedList<ItemEntry> totals() {
    // Copper comes from the sums kept in the two runs, which is why copper rewards are skipped in
    // the loop below; adding them would count them twice.
    CheckedList<ItemEntry> lines{copper(orZero(player().bloodyarchive1->m1) + orZero(player().bloodyarchive2->m1))};
    // Limited to the size of the stage table, so that a higher stage number can't read past its
    // end.
    const int passed = std::min(stageOf(*bestRun()), App::db->bloodystage.size());
    for (int stage = 0; stage < passed; ++stage)
        for (const auto& reward : App::db->bloodystage[stage]->rewards) {
            if (!reward->item || reward->item == AttrUseEnum::M1())
                continue;
            // Equal items share one line: 2 of an item at one stage and 3 at another give a single
            // line of 5.
            const auto line = std::ranges::find(lines, Value(reward->item), &ItemEntry::item);
            if (line == lines.end())
                lines.push_back({reward->item, orZero(reward->value)});
            else
                line->value += orZero(reward->value);
        }
    return lines;
}

// The stage's uuid is read as its number. A run with an unknown step or stage counts as stage 0,
// so it adds no stages to the totals.
int stageOf(const CampaignBloodVO& run) {
    const auto step = run.stepDict();
    return step && step->stage ? toInt(step->stage->uuid) : 0;
}

} // namespace Tower
