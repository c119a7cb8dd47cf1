/*
 * Draws the day's tasks, the activity score and the chests that it opens. The order and the claim
 * states come from HomeworkRules, and `redraw` reads them all afresh. A chest's click just sends
 * the action; the redraw follows when HomeworkView hears of the update.
 */
#include "game/gamefront/bonus/HomeworkListView.h"

#include "game/Game.h"
#include "game/gamefront/bonus/HomeworkRules.h"

namespace {

void drawTask(HomeworkRowUI& row, const Ref<HomeworkVO>& task) {
    const auto entry = App::db->passport->getHomework(task->id);
    const double amount = entry ? orZero(entry->amount) : 0;
    const bool done = entry && amount >= task->times;
    row._tfName.setText(task->name);
    row._tfDesc.setText(task->desc);
    // A task that has been started shows the score earned so far, any other the score it can
    // bring. At 5 points a time and 3 times, 2 done read +10, and an unstarted task reads 15.
    row._tfScore.setText(entry ? "活跃度 +" + toText(task->score * amount)
                               : "可获活跃度 " + toText(task->score * task->times));
    row._tfDone.setText("已完成 " + toText(amount) + u'/' + toText(task->times));
    row._tfDone.setVisible(!done);
    row._mcDone.setVisible(done);
    row._btnGo.setVisible(!done && task->dialog);
    row._btnGo.onClick = [task] { App::dialog->gotoDialog(task->dialog); };
}

void drawChest(HomeworkChestUI& chest, const Ref<StickSettingVO>& tier, int index) {
    chest._tfScore.setNumber(tier->require);
    // `place` moves on in the second use, so the cell's visibility and its data come from the same
    // reward. A chest has room for two.
    for (int place = 0; EveryItemView * cell : {&chest._mcInfo0, &chest._mcInfo1}) {
        cell->setVisible(tier->rewards.has(place));
        cell->setDataSource(tier->rewards.value(place++));
        cell->_tfName.setVisible(false);
    }
    chest._mcInfo0.setX(tier->rewards.size() == 1 ? chest.aloneX : chest.firstOfTwoX);
    showClaim(HomeworkRules::chestClaim(index), chest._btnGet, chest._mcHave);
    chest._btnGet.onClick = [index] { App::action->stick.homework(index); };
}

} // namespace

HomeworkListView::HomeworkListView() {
    _mcList.onRender(drawTask);
    _mcScores.onRender(drawChest);
}

void HomeworkListView::init() {
    redraw();
    _mcList.scrollTo(0);
}

void HomeworkListView::redraw() {
    _tfScore.setNumber(HomeworkRules::activityScore());
    _mcList.setRows(HomeworkRules::orderedTasks());
    _mcScores.setRows(HomeworkRules::chests());
}
