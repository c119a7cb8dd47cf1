/*
 * Sets up player, server and record state by hand and checks which claims, badges and timed events
 * the rule functions report as open. The tests share a fixture with a clock they can move and
 * helpers that build daily statistics and celebrations. Within a test the state piles up, so the
 * order of steps matters: a goal is reached, the answer is read, the claim is recorded, and the
 * answer is read again.
 */
#include "core/utils/EventRules.h"
#include "core/utils/Progress.h"
#include "core/utils/TimeUtils.h"
#include "support/TestStore.h"
#include "utils/RewardsUtils.h"

namespace {

using namespace Utils;
using namespace TimeUtils;

class Badges : public TestStore {
protected:
    // Puts every test in the same sign-in state, with the last sign-up at the current time and a
    // count of 1. LoginDrawsAndSignIns overwrites the count.
    Badges() {
        player->sticksignuptime = now;
        player->stickloginsign = 1;
    }

    /// The last amount is today's.
    Ref<ObjectVO> days(const Numbers& amounts) {
        // Builds a per-day statistic keyed by short date text such as 03/07/15, one key per day
        // back from today. With {10, 5} the 10 goes under yesterday and the 5 under today.
        const auto map = make<ObjectVO>();
        for (int i = 0; i < amounts.size(); ++i)
            map->set(toTimeFromLong(clock.now() - (amounts.size() - 1 - i) * DAY, true), amounts[i]);
        return map;
    }
    // Start and end are in seconds, like now, not in the clock's milliseconds. The record goes
    // straight to the server's list, so the order of calls is the order of that list.
    Ref<CelebrationVO> celebrate(const QString& kind, double start, double end) {
        const auto celebration = make<CelebrationVO>(
            {{"id", kind}, {"celetype", "celetype_" + kind}, {"starttime", start}, {"endtime", end}});
        db.server->celebrations.push_back(celebration);
        return celebration;
    }
    // The offsets are taken from 12:30, so the helper relies on the fixture's clock starting at
    // that local time. It counts from the stored now, so repeated calls don't add up.
    void setTime(int hour, int minute) { clock.setNow(now * 1000 + (hour - 12) * HOUR + (minute - 30) * MINUTE); }

    // Read once, before the constructor body uses it, and in seconds. It stays put when a test
    // moves the clock, which keeps the bounds of celebrations fixed.
    const double now = clock.now() / 1000;
};

TEST_F(Badges, CelebrationsLightTheDotUntilClaimed) {
    // These two sit exactly on a bound, one starting now and the other ending now, and neither is
    // expected in the list.
    celebrate("compensate", now, now + 9);
    celebrate("compensate", now - 9, now);
    const auto supply = celebrate("supply", now - 1, now + 9);
    const auto card = celebrate("monthlycard", now - 2, now + 9);
    supply->rewards = {Value::object({{"weight", 100}}), Value::object({{"weight", 500}})};
    // The card was added last but started a second before the supply, and it comes first.
    EXPECT_TRUE(std::ranges::equal(getCelebrations(), std::array{card, supply}));
    EXPECT_FALSE(isEventUnAccept());

    // A total of 100 reaches the first reward but not the one at 500. A claim is stored as the
    // kind and the reward's weight, so "supply:100" settles all that is open.
    player->celestat = make<ObjectVO>({{"supply", 100}});
    EXPECT_TRUE(isEventUnAccept());
    player->celebrations = {"supply:100"};
    EXPECT_FALSE(isEventUnAccept());

    player->monthlycharge = make<ObjectVO>({{add<ItemChargeMonthlyVO>("itemchargemonthly_0")->id, now + 1}});
    EXPECT_TRUE(isEventUnAccept());
    EXPECT_TRUE(isMonthAvailable());
    player->monthlydraw = make<ObjectVO>({{"itemchargemonthly_0", 1}});
    EXPECT_FALSE(isMonthAvailable());
    // One second later the clock stands exactly at the card's end, which already counts as
    // expired.
    clock.advance(1000);
    EXPECT_FALSE(isMontherPlayer());
}

TEST_F(Badges, StreaksEndTodayOrYesterday) {
    const auto daily = celebrate("dailysupply", now - 3 * 86400, now + 9);
    // Today's 0 doesn't break the streak, as the day isn't over: yesterday's 20 counts, and the 5
    // before it stops the count at 1. With 12 today the streak is 2.
    EXPECT_EQ(getDailyStatCount(days({10, 5, 20, 0}), daily, 10), 1);
    EXPECT_EQ(getDailyStatCount(days({10, 5, 20, 12}), daily, 10), 2);
    // Six days have a value, but the celebration began three days ago, so only that day up to
    // today count, which makes 4.
    EXPECT_EQ(getDailyStatCount(days({1, 1, 1, 1, 1, 1}), daily), 4);
    player->m3stat = days({10, 10, 10});
    // A streak of three days opens rewards 1, 2 and 3. Day 2 is left unclaimed between two claimed
    // ones, so looking at the latest claim alone would miss it.
    player->celebrations = {"dailysupply:1", "dailysupply:3"};
    EXPECT_TRUE(isEventsClick());
    player->celebrations.push_back("dailysupply:2");
    EXPECT_FALSE(isEventsClick());
}

TEST_F(Badges, LoginDrawsAndSignIns) {
    player->stat = days({1, 1, 0, 1});
    EXPECT_EQ(getloginSignDay(), 1);
    player->stat = days({1, 1, 1, 1, 1, 1, 1, 1, 0});
    add<VipVO>("vip_0", {{"daily", 9}});
    add<VipVO>("vip_1", {{"daily", 2}});
    player->stickloginsign = 3;
    // Level 0 gets no draws although vip_0 has a daily 9, level 1 gets the 2 of vip_1, and level
    // 6, for which no record is added here, gets 0. The loop leaves the player at level 6 for the
    // checks below.
    for (const auto& [vip, left] : {std::pair(0, 0), std::pair(1, 2), std::pair(6, 0)}) {
        player->vip = vip;
        EXPECT_EQ(getLoginSignTimes(), left) << vip;
    }
    EXPECT_FALSE(isStickup());
    EXPECT_TRUE(isVipStickup());
    EXPECT_FALSE(isHaoStickup());
}

TEST_F(Badges, RewardPlans) {
    const auto step = make<StickSettingVO>({{"id", "step"}, {"require", 10}});
    // The three plans share one step, so the same threshold of 10 is met or missed through
    // different player fields.
    for (const char* plan : {"stick_level", "stick_groupup", "stick_supply"})
        add<StickVO>(plan)->settings = {step};
    player->level = 10;
    // Yesterday's 50 must not count towards the daily supply. Today's 9 is one short, so once the
    // level reward is claimed no event is left open.
    player->m3stat = days({50, 9});
    EXPECT_TRUE(RewardsUtils::isLevelRewards());
    player->sticklevel = make<ObjectVO>({{"stick_level.0", 1}});
    EXPECT_FALSE(isEventUnAccept());

    player->stickbuy = make<ObjectVO>({{"stick_groupup", 1}});
    player->m3stat = days({10});
    EXPECT_TRUE(RewardsUtils::isGrowUpRewards());
    EXPECT_TRUE(RewardsUtils::isTodaySupply());
    // A supply claim is stored under the step's own id, while the level claim above uses the
    // plan's id and the step's index.
    player->sticksupply = make<ObjectVO>({{"step", 1}});
    EXPECT_FALSE(RewardsUtils::isTodaySupply());
}

TEST_F(Badges, WarStarsAndVipGifts) {
    const auto war = add<WarVO>("war_1");
    war->battles = {add<WarBattleVO>("war_1.0"), add<WarBattleVO>("war_1.1")};
    war->rewards = {make<StarRewardVO>({{"stars", 3}}), make<StarRewardVO>({{"stars", 9}})};
    // Only the second battle has stars. Its 3 reach the first reward but not the one at 9, so a
    // single claim turns the status off. The claim joins its parts with a comma, unlike the dot in
    // battle ids.
    player->warstar = mapOf({make<ZitemVO>({{"id", "war_1.1"}, {"amount", 3}})});
    EXPECT_TRUE(getWarStarStatus(war));
    player->warstardraw = {"war_1,1"};
    EXPECT_FALSE(getWarStarStatus(war));

    add<VipVO>("vip_1");
    add<VipVO>("vip_2", {{"shop", add<ShopVO>("shop_2")}});
    // vip_1 has no shop, so there is nothing to buy until the range reaches vip_2. One recorded
    // purchase of shop_2 then closes the offer.
    EXPECT_FALSE(isBuyVipItem(1, 1));
    EXPECT_TRUE(isBuyVipItem(1, 5));
    player->shoptimes = make<ObjectVO>({{"shop_2", 1}});
    EXPECT_FALSE(isBuyVipItem(1, 5));
}

TEST_F(Badges, TimedWindows) {
    add<StickCallbackVO>("stickcallback_0", {{"starttime", 12}, {"endtime", 14}});
    // The last minute before the closing hour is still inside. The result is 1 while the callback
    // is open, 2 once it has been used and 0 outside the hours, even with the use recorded.
    setTime(13, 59);
    EXPECT_EQ(getStickCallback(), 1);
    player->stickcallback = make<ObjectVO>({{"stickcallback_0", 1}});
    EXPECT_EQ(getStickCallback(), 2);
    setTime(14, 0);
    EXPECT_EQ(getStickCallback(), 0);

    add<CampaignVO>("campaign_worldboss", {{"starthour", 20}, {"duration", 120}});
    // Each row is hour, minute and expected minutes. A positive result is the time left in a
    // running round, a negative one the wait for the next. At 20:10 there are 20 minutes until
    // 20:30, at 20:45 the next round is 45 minutes off at 21:30, and at 21:40 there are 20 left
    // until 22:00.
    const int cases[][3] = {{19, 59, 0}, {20, 10, 20}, {20, 45, -45}, {21, 30, 30}, {21, 40, 20}, {22, 0, 0}};
    for (const auto& [hour, minute, expected] : cases) {
        setTime(hour, minute);
        EXPECT_EQ(isWorldBossStart(), expected * MINUTE) << hour << ':' << minute;
    }
}

TEST_F(Badges, FestivityGoals) {
    const auto war = add<FestivityCondVO>("festivitycond_warbreak");
    const auto rank = add<FestivityCondVO>("festivitycond_ladderrank");
    const auto equip = add<FestivityCondVO>("festivitycond_equipupgrade");
    // With stat set, progress comes from festivitystat under the condition's name, so a level of
    // 50 alone doesn't meet the goal.
    const auto counted = add<FestivityCondVO>("festivitycond_levelup", {{"stat", true}});
    const auto other = add<FestivityCondVO>("festivitycond_qualifier");
    // Each condition reads the parameters its own way: war 3 and battle 2, a rank of 3 or better,
    // or three pieces at level 2 or above. A rank of 0 means no rank and fails. A piece at 1001
    // passes because the whole number is compared.
    const auto goal = make<FestivityItemVO>({{"param1", 3}, {"param2", 2}});
    const auto piece = [](const char* id, int level) { return make<ZitemVO>({{"id", id}, {"amount", level}}); };
    const std::tuple<Ref<FestivityCondVO>, const char*, Value, bool> cases[] = {
        {war, "currentwar", nullptr, false},
        {war, "currentwar", "war_3.1", false},
        {war, "currentwar", "war_3.2", true},
        {war, "currentwar", "war_3.10", true},
        {war, "currentwar", "war_2.15", false},
        {rank, "ladderrank", 0, false},
        {rank, "ladderrank", 3, true},
        {rank, "ladderrank", 4, false},
        {equip, "equip", mapOf({piece("a", 2), piece("b", 1001), piece("c", 1)}), false},
        {equip, "equip", mapOf({piece("a", 2), piece("b", 1001), piece("c", 2)}), true},
        {counted, "level", 50, false},
        {counted, "festivitystat", make<ObjectVO>({{"levelup", 3}}), true},
        {other, "qualifier", 9, false},
    };
    for (const auto& [condition, field, value, met] : cases) {
        player->set(field, value);
        EXPECT_EQ(isFestivityComplete(goal, condition).isClick, met) << field << value.toString().toStdString();
    }

    // War and battle are two whole numbers: battle 10 comes after battle 9.
    const auto tenth = make<FestivityItemVO>({{"param1", 3}, {"param2", 10}});
    // The war is compared first: war_4.0 passes although battle 0 is below 10, and war_2.15 fails
    // although 15 is above it.
    for (const auto& [battle, met] : {std::pair("war_3.9", false),
                                      {"war_3.10", true},
                                      {"war_3.11", true},
                                      {"war_4.0", true},
                                      {"war_2.15", false}}) {
        player->currentwar = battle;
        EXPECT_EQ(isFestivityComplete(tenth, war).isClick, met) << battle;
    }
}

} // namespace
