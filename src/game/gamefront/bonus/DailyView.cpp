/*
 * Shows the daily gifts a tab per day and claims today's. `init` fixes today's tab from the number
 * of days claimed and the time of the last claim. `showDay` then draws the selected day, and runs
 * again on a change of tab and after a claim.
 */
#include "game/gamefront/bonus/DailyView.h"

#include "core/utils/RewardNotices.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"

namespace {

int daysClaimed() {
    return toInt(App::db->passport->stickdaily);
}

// The count of claimed days is also the index of the next one, less one if the last claim was
// today. With 3 days claimed, this gives tab 2 if the third was claimed today, else tab 3.
int todaysTab() {
    const double lastClaim = App::db->passport->stickdailytime;
    return isNonZero(lastClaim) ? std::max(0, daysClaimed() - TimeUtils::isToday(lastClaim)) : 0;
}

QString largePictureOf(const VOBase& item) {
    return item.getExtreme().isEmpty() ? item.getIcon() : item.getExtreme();
}

} // namespace

DailyView::DailyView() {
    _mcList.onRender([this](DailyTabUI& tab, const Ref<StickSettingVO>&, int day) {
        tab._tfDay.setNumber(day + 1);
        tab._mcGet.setVisible(day < daysClaimed());
        tab._mcToday.setVisible(day == today);
    });
    _mcList.onSelect = [this](int) { showDay(); };
    _mcExtra.onClick = [this] { _mcInfo.onClick(); };
    _btnOk.onClick = [this] { App::action->stick.daily({shown, [this](const Value& answer) { onClaimed(answer); }}); };
}

void DailyView::init() {
    const auto programme = StickEnum::DAILY();
    // With no programme, or with every day claimed, the screen does not open.
    if (!programme || daysClaimed() >= programme->settings.size())
        return;
    today = todaysTab();
    _mcList.setRows(programme->settings);
    _mcList.setSelectedIndex(today);
    showDay();
    open();
}

void DailyView::showDay() {
    Records<RewardRow> gifts = _mcList.selectedRow()->rewards;
    // The first gift is shown large, and the others go to the list below.
    const Ref<RewardRow> featured = gifts.value(0);
    const Ref<VOBase> item = featured ? featured->item : nullptr;
    if (!gifts.empty())
        gifts.removeAt(0);
    _mcInfo.setDataSource(featured);
    _mcExtra.setSkin(item ? largePictureOf(*item) : QString());
    _tfName.setText(item ? item->name + " × " + toText(featured->value) : QString());
    _mcItems.setRows(gifts);
    // `today` stays put after a claim: with `today` at 2, a count that goes from 2 to 3 disables
    // the button.
    _btnOk.setDisabled(_mcList.selectedIndex() != today || today < daysClaimed());
}

void DailyView::onClaimed(const Value& answer) {
    Utils::onShowResultReward(answer);
    _mcList.refresh();
    showDay();
}
