/*
 * Answers the event pane's questions about a celebration: its kind, its rewards, the player's
 * progress and what has been claimed. The kind, taken from the celebration's type id, decides
 * which source each answer uses. Tiers group the rewards by weight, and statOf gives the figure to
 * hold against a tier's requirement.
 */
#include "game/gamefront/event/CelebrationRules.h"

#include "core/utils/EventRules.h"
#include "game/Game.h"
#include "utils/RewardsUtils.h"

#include <map>

namespace CelebrationRules {

bool isTiered(const CelebrationVO& celebration) {
    return QStringList{"consume", "supply", "dailysupply", "dailylogin"}.contains(kindOf(celebration));
}

CheckedList<Tier> tiersOf(const CelebrationVO& celebration) {
    // The map both groups and sorts: rewards weighted 100, 50 and 100 become a tier of 50 with one
    // reward and a tier of 100 with two. A reward without a weight falls into tier 0.
    std::map<double, CheckedList<ItemEntry>> byWeight;
    for (const Value& reward : celebration.rewards)
        byWeight[orZero(reward["weight"].toNumber())].push_back({reward["item"], reward["value"].toNumber()});
    CheckedList<Tier> tiers;
    for (const auto& [weight, rewards] : byWeight)
        tiers.push_back({weight, rewards});
    return tiers;
}

double statOf(const Ref<CelebrationVO>& celebration) {
    const PassportVO& player = *App::db->passport;
    // The two daily kinds are counted from per-day records, and supply also needs a minimum for a
    // day to count. The other kinds read a figure stored under the celebration's id.
    if (kindOf(*celebration) == u"dailysupply")
        return Utils::getDailyStatCount(player.m3stat, celebration, Utils::dailySupplyMinimum);
    if (kindOf(*celebration) == u"dailylogin")
        return Utils::getDailyStatCount(player.stat, celebration);
    return numberIn(player.celestat, celebration->id);
}

bool isClaimed(const CelebrationVO& celebration, const Tier& tier) {
    // The requirement is part of the mark, so each tier is claimed separately: a tier of 100 ends
    // in ":100".
    const QString mark = u':' + toText(tier.require);
    return Utils::isEventComplete(celebration.id + mark) || Utils::isEventComplete(celebration.celetype + mark);
}

QString labelOf(const CelebrationVO& celebration) {
    const auto kind = celebration.celetypeDict();
    return kind ? kind->name : QString();
}

QString descriptionOf(const Ref<CelebrationVO>& celebration) {
    QString text = celebration->desc;
    // Only tiered kinds have a figure to measure, so the others show no progress here.
    if (isTiered(*celebration))
        text += "    " + labelOf(*celebration) + u':' + toText(statOf(celebration));
    if (kindOf(*celebration) == u"dailysupply") {
        const double today = RewardsUtils::getTodaySupply();
        text += isNonZero(today) ? "  今日已充值:" + toText(today) : "  今日未充值";
    } else if (kindOf(*celebration) == u"testsupply") {
        const double charged = App::db->passport->m3history;
        text += charged > 0 ? "\n您在历史服的充值记录为: " + toText(charged) + "，可在本服获得等额充值奖励。"
                            : "\n您尚未在历史服充值过，无法领取本奖励。";
    }
    return text;
}

// For a refund the only entry is the amount charged earlier, with 0 when there is none. Finance
// goods also carry the celebration's id, because buying one has to name the celebration it belongs
// to.
CheckedList<ItemEntry> goodsOf(const CelebrationVO& celebration) {
    CheckedList<ItemEntry> goods;
    if (kindOf(celebration) == u"testsupply")
        goods.push_back({"attruse_m3", orZero(App::db->passport->m3history)});
    else if (kindOf(celebration) == u"finance")
        for (const auto& item : App::db->itemfinance)
            goods.push_back({.item = item->id, .id = celebration.id});
    else
        for (const Value& reward : celebration.rewards)
            goods.push_back({reward["item"], reward["value"].toNumber()});
    return goods;
}

} // namespace CelebrationRules
