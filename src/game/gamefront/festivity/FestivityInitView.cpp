/*
 * Links three lists so that a choice in one fills the next: days give pages, and a page gives
 * either its goals or a half-price offer. init evaluates the days once, and the lists keep those
 * copies while the panel is open. After a claim the rows are merely redrawn, which suffices
 * because a goal's claimed state is read live.
 */
#include "game/gamefront/festivity/FestivityInitView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"

using namespace Carnival;

FestivityInitView::FestivityInitView() {
    _mcDayList.onRender([this](FestivityDayUI& button, const Day& day, int index) {
        button._tfDay.setNumber(index + 1);
        button._mcEnable.setVisible(day.past);
        button._mcPoint.setVisible(day.waits());
        button._mcToday.setVisible(index == today);
    });
    _mcTypeList.onRender([](FestivityTabUI& tab, const Page& page) {
        tab._tfName.setText(page.tagInfo->name);
        tab._mcPoint.setVisible(std::ranges::any_of(page.list, &Goal::waits));
    });
    _mcItemList.onRender([this](FestivityGoalUI& row, const Goal& goal) {
        row._mcInfo.setDataSource(goal);
        // The goal is captured by value, so the handler does not depend on the row data it was
        // drawn from.
        row._mcInfo._btnGet.onClick = [this, goal] { claim(goal); };
    });
    // The front goal exists whenever this offer is shown, since a page is created with its first
    // goal.
    _mcHalfPrice._btnGet.onClick = [this] { claim(_mcTypeList.selectedRow().list.front()); };
    _mcDayList.onSelect = [this](int) { showDay(); };
    _mcTypeList.onSelect = [this](int) { showPage(); };
}

void FestivityInitView::init() {
    countDown(endTime());
    // With 10 days on record, day 3 gives index 2 and day 14 gives 9, the last button.
    today = std::min(dayNumber(), App::db->festivity.size()) - 1;
    _mcDayList.setRows(evaluateDays());
    // today is -1 before the first day or without records, hence the floor of 0 for the selection.
    _mcDayList.setSelectedIndex(std::max(0, today));
    showDay();
    open();
}

void FestivityInitView::showDay() {
    _mcTypeList.setRows(_mcDayList.selectedRow().pages());
    _mcTypeList.scrollTo(0);
    _mcTypeList.setSelectedIndex(0);
    showPage();
}

// Scrolls to the first goal waiting to be claimed, or to the top if there is none. This is kept
// apart from fillPage so that a claim leaves the scroll position alone.
void FestivityInitView::showPage() {
    fillPage();
    const GoalList& goals = _mcItemList.rows();
    const auto first = std::ranges::find_if(goals, &Goal::waits);
    _mcItemList.scrollTo(first == goals.end() ? 0 : int(first - goals.begin()));
}

void FestivityInitView::fillPage() {
    const Page page = _mcTypeList.selectedRow();
    // A page without tagInfo stands for no selection: the offer is hidden and the list emptied.
    const bool isOffer = page.tagInfo && page.isHalfPrice();
    _mcHalfPrice.setVisible(isOffer);
    _mcItemList.setRows(page.tagInfo && !isOffer ? page.listed() : GoalList());
    if (isOffer)
        _mcHalfPrice.setDataSource(page.list.front());
}

void FestivityInitView::claim(const Goal& goal) {
    const auto claimed = [this] { onClaimed(); };
    // A hero gift needs a choice of reward first, so BenefitView sends the request and calls back
    // afterwards.
    if (goal.isHeroGift())
        App::dialog->showPanel<BenefitView>({goal.info, {shown, claimed}});
    else if (!goal.info->id.isEmpty())
        App::action->festivity.draw(goal.info->id, {}, {shown, claimed});
}

void FestivityInitView::onClaimed() {
    _mcDayList.refresh();
    _mcTypeList.refresh();
    fillPage();
}

void FestivityInitView::countDown(double end) {
    countdown("countdown", [this, end]() -> std::optional<double> {
        const QString left = TimeUtils::getCountdownTime(end);
        _tfEndTime.setText(left.isEmpty() ? "活动已结束" : left);
        if (!left.isEmpty())
            return end - TimeUtils::getClientTime();
        // Once the end has passed no time is returned, and the label keeps saying the event is
        // over.
        return {};
    });
}
