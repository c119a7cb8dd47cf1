/*
 * Counts a fight against the day's allowance, files reports and pays out prizes, all through the
 * Turn of the acting player. To notify a defender, reportDefeat opens a second Turn on his role
 * and reuses leaveReport.
 */
#include "server/world/Duel.h"

namespace sandbox {

void spendAttempt(Turn& turn, double& used, double free, double cooldownEnd) {
    constexpr int extraFightPrice = 20;
    // An unset cooldown counts as zero. The bound lies one past now, so at 100 a cooldown ending
    // at 101 no longer blocks.
    turn.require(orZero(cooldownEnd) <= turn.now() + 1, "冷却时间未到");
    if (orZero(used) >= free)
        turn.pay("attruse_m2", extraFightPrice);
    used = orZero(used) + 1;
}

void leaveReport(Turn& turn, const QString& type, const PassportVO& competitor, const QString& ext) {
    const auto report = Ref<ReportVO>::make();
    report->id = "report:" + turn.realm.newId();
    report->type = "reporttype_" + type;
    report->competitorid = competitor.id;
    report->competitorname = competitor.name;
    report->ext = ext;
    report->createtime = turn.now();
    put(turn.player().reports, report->id, report);
}

void reportDefeat(Turn& turn, const QString& type, const PassportVO& defender, const QString& ext) {
    for (auto& [account, role] : turn.realm.roles)
        if (role.id == defender.id) {
            // A defender who has no role in the realm gets no report.
            Turn loser(turn.realm, role);
            leaveReport(loser, type, turn.player(), ext);
        }
}

void awardPrize(Turn& turn, const QString& recordId, const Records<RewardRow>& rewards) {
    for (const auto& reward : rewards)
        turn.grant(reward->item->id, reward->value);
    turn.player().rewardtips.push_back(recordId);
}

} // namespace sandbox
