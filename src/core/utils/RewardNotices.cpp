#include "core/utils/RewardNotices.h"

#include "App.h"
#include "db/DataBase.h"

namespace Utils {
namespace {

ItemAlertArgs titled(const QString& title, const Records<RewardRow>& rewards = {}) {
    ItemAlertArgs notice{.skin = title};
    for (const auto& row : rewards)
        if (row && row->item && !row->item->id.startsWith(u"task_"))
            notice.obtaintipList.push_back({row->item->id, row->value});
    return notice;
}

ItemAlertArgs titled(const QString& title, const QString& item, double amount) {
    ItemAlertArgs notice = titled(title);
    notice.obtaintipList = {{item, amount}};
    return notice;
}

QString rankTitle(const QString& id) {
    if (id.contains(u"challenge"))
        return "png.dialog.txt.擂主奖励";
    return id.contains(u"qualifier") || id.contains(u"worldboss") ? "png.dialog.txt.排名奖励" : "";
}

} // namespace

ItemAlertArgs rewardNotice(const Ref<VOBase>& record) {
    if (const auto level = record.as<LevelRewardVO>())
        return titled("png.dialog.txt.升级奖励", level->rewards);
    if (const auto vote = record.as<VoteRewardVO>())
        return titled("png.dialog.txt.投注奖励", vote->rewards);
    if (const auto prize = record.as<LotteryBonusVO>(); prize && prize->bonustype)
        return titled("png.dialog.txt.投注奖励", prize->bonustype->id, prize->m2);
    if (const auto pack = record.as<ItemDispatchVO>())
        return titled("png.dialog.txt.首充奖励", pack->parameters);
    if (const auto place = record.as<BloodyRewardVO>())
        return titled("png.dialog.txt.血战奖励", "attruse_m2", place->m2);
    if (const auto bonus = record.as<WorldBossBonusVO>())
        return titled("png.dialog.txt." + bonus->name + "励", bonus->rewards);
    if (const auto rank = record.as<CampaignRankVO>())
        return titled(rankTitle(rank->id), rank->rewards);
    return {};
}

} // namespace Utils
