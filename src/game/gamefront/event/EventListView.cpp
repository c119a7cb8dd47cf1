/*
 * Lists the standing bonuses and the running celebrations, and shows the chosen entry in one of
 * five panes. An entry is either a title or a celebration record, and the helpers tell them apart
 * by trying the record first. Selecting a row calls showEntry, which stops the stick pane, picks
 * the pane and fills or starts it. Passport events call refresh, which updates the waiting marks
 * and the celebration pane.
 */
#include "game/gamefront/event/EventListView.h"

#include "core/utils/EventRules.h"
#include "game/Game.h"
#include "utils/RewardsUtils.h"

namespace {

constexpr auto signIn = "签到奖励", loginDraw = "登录抽奖", giftCode = "专属礼包";

// Ties a title to the test for a waiting reward, so that the list and its marks come from one
// table.
struct Bonus {
    const char* title;
    bool (*waits)();
    /// For those that the stick pane shows.
    const char* programme = "";
};

// The table's order is the order in the list, where the bonuses stand before the celebrations.
constexpr Bonus bonuses[] = {
    {signIn, [] { return Utils::isStickup() || Utils::isVipStickup() || Utils::isHaoStickup(); }},
    {loginDraw, [] { return Utils::getLoginSignTimes() > 0; }},
    {"升级奖励", RewardsUtils::isLevelRewards, "stick_level"},
    {"成长计划", RewardsUtils::isGrowUpRewards, "stick_groupup"},
    {"每日充值", RewardsUtils::isTodaySupply, "stick_supply"},
    {"每日消费", RewardsUtils::isTodayConsume, "stick_consume"}};

/// Titles and celebration records.
Values entries() {
    Values entries;
    for (const Bonus& bonus : bonuses)
        entries.push_back(bonus.title);
    for (const auto& celebration : Utils::getCelebrations())
        entries.push_back(celebration);
    // The gift code entry depends on a contact being available for the server.
    if (!GiftInfoView::serverContact().isEmpty())
        entries.push_back(giftCode);
    return entries;
}

// A null result means that the entry is no standing bonus, which callers have to expect for
// celebrations and the gift code.
const Bonus* bonusOf(const Value& entry) {
    const auto found = std::ranges::find_if(bonuses, [&](const Bonus& bonus) { return entry == Value(bonus.title); });
    return found == std::end(bonuses) ? nullptr : found;
}

Ref<StickVO> programmeOf(const Value& entry) {
    // A code celebration is the one kind that borrows a programme; every other record gives null
    // here and so reaches the celebration pane.
    if (const auto celebration = entry.as<CelebrationVO>())
        return celebration->celetype == u"celetype_cdkey" ? StickEnum::CDKEY() : nullptr;
    const Bonus* bonus = bonusOf(entry);
    return bonus ? App::db->get<StickVO>(bonus->programme) : nullptr;
}

void drawEntry(EventEntryUI& cell, const Value& entry) {
    const auto celebration = entry.as<CelebrationVO>();
    const Bonus* bonus = bonusOf(entry);
    cell._tfTitle.setText(celebration ? celebration->name : entry.text());
    // A celebration asks the event rules and a bonus its own test; an entry that is neither never
    // shows the mark.
    cell._mcTipBg.setVisible(celebration ? Utils::hasRewardWaiting(celebration) : bonus && bonus->waits());
}

} // namespace

EventListView::EventListView() {
    _mcList.onRender(drawEntry);
    _mcList.onSelect = [this](int index) {
        // init deselects before it selects, and that step must not look up a row.
        if (index >= 0)
            showEntry(_mcList.selectedRow());
    };
}

void EventListView::init(const EventListArgs& args) {
    using namespace PassportEvent;
    open();
    _mcList.setRows(entries());
    // These events cover the celebrations and the bonuses alike, as a claim in either can change
    // the marks in the list.
    listen({CELEBRATIONS_UPDATE, CELESTAT_UPDATE, STICKSIGNUPHAO_UPDATE, STICKSIGNUPVIP_UPDATE, STICKSIGNUP_UPDATE,
            STICKLOGINSIGN_UPDATE, STICKLEVEL_UPDATE, STICKBUY_UPDATE, MONTHLYCHARGE_UPDATE, STICKSUPPLY_UPDATE,
            STICKCONSUME_UPDATE},
           [this] { refresh(); });
    // An entry that is not in the list gives -1, which becomes 0, so the first entry is shown
    // instead.
    const int index = std::max(0, _mcList.rows().indexOf(args.selected));
    // Deselecting first makes the next call a real change, so the pane is filled even when the
    // same index was selected before.
    _mcList.setSelectedIndex(-1);
    _mcList.setSelectedIndex(index);
    // Leaves two entries above the chosen one in view, so that a later entry is seen among its
    // neighbours.
    _mcList.scrollTo(index - 2);
}

void EventListView::showEntry(const Value& entry) {
    // Whatever comes next, the stick pane must not go on running behind another one.
    _mcStick.stop();
    // Asked before the celebration branch, or a code celebration would land in the ordinary
    // celebration pane.
    if (const auto programme = programmeOf(entry)) {
        _mcStick.setDataSource(programme);
        showOnly(_mcStick);
    } else if (const auto celebration = entry.as<CelebrationVO>()) {
        _mcEvent.setDataSource(celebration);
        showOnly(_mcEvent);
    } else if (entry == Value(signIn)) {
        // The pane is made visible before it starts, as with the other two that have a start.
        showOnly(_mcEventSign);
        _mcEventSign.start();
    } else if (entry == Value(loginDraw)) {
        showOnly(_mcLoginSign);
        _mcLoginSign.start();
    } else if (entry == Value(giftCode)) {
        showOnly(_mcCDKEY);
        _mcCDKEY.start();
    }
}

void EventListView::showOnly(const Node& chosen) {
    // Compares addresses, so the argument has to be one of these five members; any other node
    // would hide them all.
    for (Node* each : std::initializer_list<Node*>{&_mcEvent, &_mcStick, &_mcEventSign, &_mcCDKEY, &_mcLoginSign})
        each->setVisible(each == &chosen);
}

void EventListView::refresh() {
    // Redraws the cells without changing the selection. The celebration pane is visible only while
    // a celebration is selected, so the selected row then gives it the record to show again.
    _mcList.refresh();
    // The other panes redraw after their own calls.
    if (_mcEvent.visible())
        _mcEvent.setDataSource(_mcList.selectedRow().as<CelebrationVO>());
}
