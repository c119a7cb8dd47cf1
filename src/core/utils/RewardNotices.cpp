/*
 * Builds reward popups from static records or server answers and hands them to the dialog manager.
 * `rewardNotice` chooses title and rows by the record's type, with the `titled` overloads filling
 * them in. `onShowRewardtips` works through the passport's queue one popup at a time, each popup's
 * callback starting the next, while the other functions show a single notice or clear the obtained
 * items.
 */
#include "core/utils/RewardNotices.h"

#include "App.h"
#include "core/global/PanelManager.h"
#include "db/DataBase.h"
#include "routes/item.h"

namespace Utils {
namespace {

// Null rows, rows without an item and "task_" items are left out, so the notice may have a title
// and no rows.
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

// "challenge" is tested first and wins if the id contains several of these words. Other ids get an
// empty title.
QString rankTitle(const QString& id) {
    if (id.contains(u"challenge"))
        return "png.dialog.txt.擂主奖励";
    return id.contains(u"qualifier") || id.contains(u"worldboss") ? "png.dialog.txt.排名奖励" : "";
}

// The first type that matches decides. A record of no listed type, or a lottery prize without a
// `bonustype`, yields a blank notice rather than none.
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

} // namespace

void onShowRewardtips(bool closeOther) {
    const Ref<PassportVO> player = App::db->passport;
    while (player && !player->rewardtips.empty()) {
        const auto record = App::db->getDataById(player->rewardtips.front());
        // Taken off before the popup opens, or the callback would find the same key again. Keys
        // without a record are dropped here too, and the loop moves on to the next.
        player->rewardtips.removeAt(0);
        if (!record)
            continue;
        ItemAlertArgs notice = rewardNotice(record);
        // The follow-up call uses the default `closeOther`, false, so only the first popup of a
        // run can close others.
        notice.callback = {App::dialog->life, [] { onShowRewardtips(); }};
        return App::dialog->showNew<ItemAlertView>(std::move(notice), closeOther);
    }
}

void onShowResultReward(const Value& answer, bool closeOther) {
    // An answer without a reward list opens nothing, but an empty list still opens a notice
    // without rows.
    const Value rewards = answer["result"]["rewards"];
    if (!rewards.isList())
        return;
    ItemAlertArgs notice;
    for (const Value& reward : rewards.items())
        notice.obtaintipList.push_back({reward["item"].text(), reward["value"].toNumber()});
    App::dialog->showPanel<ItemAlertView>(std::move(notice), closeOther);
}

void showRewardNotice(const Ref<VOBase>& record) {
    App::dialog->showNew<ItemAlertView>(rewardNotice(record), false);
}

void forgetObtainedItems() {
    App::db->passport->obtaintip = nullptr;
}

} // namespace Utils
