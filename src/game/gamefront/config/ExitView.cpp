/*
 * Lists what the player can still do today before leaving, with a button to go there, and offers
 * logging out, choosing another server and quitting. The list is built anew on each `init`, and
 * stays empty without a player.
 */
#include "game/gamefront/config/ExitView.h"

#include "core/utils/EventRules.h"
#include "game/Game.h"
#include "game/common/PlayerFigures.h"
#include "plugin/sdk/ISDK.h"

namespace {

CheckedList<Reminder> remindersOf(const PassportVO& player) {
    // These three rows are there even when the number is 0; the ones below depend on a condition.
    CheckedList<Reminder> rows{
        {"还有 " + toText(orZero(player.action)) + " 体力进行战役", DialogEnum::BATTLELIST()},
        {"还有 " + toText(orZero(player.token)) + " 令牌掠夺残章", DialogEnum::ACTIVITY2()},
        {"还有 " + toText(ladderFightsLeft(player)) + " 次免费争霸", DialogEnum::ACTIVITY1()},
    };
    // Zero or less means that a free recruitment is available now.
    if (freeRecruitmentIn(player) <= 0)
        rows.push_back({"还有免费招募可以进行", DialogEnum::BUYHERO()});
    if (!player.bloodyarchive1 || !player.bloodyarchive2)
        rows.push_back({"还有魔王游戏可以挑战", DialogEnum::ACTIVITY3()});
    if (Utils::isEventUnAccept())
        rows.push_back({"还有活动奖励尚未领取", DialogEnum::EVENTLIST()});
    return rows;
}

} // namespace

ExitView::ExitView() {
    _btnLogout.onClick = [] { App::sdk->logout(); };
    _btnServer.onClick = [] { App::events->dispatch(SDKEvent::USER_RESELECT_SERVER); };
    _mcList.onRender([this](ReminderUI& cell, const Reminder& row) {
        cell._tfDesc.setText(row.message);
        cell._btnGo.onClick = [this, target = row.target] { goTo(target); };
    });
}

void ExitView::init() {
    _mcList.setRows(App::db->passport ? remindersOf(*App::db->passport) : CheckedList<Reminder>());
    _mcList.scrollTo(0);
    closeOther = false;
    open();
}

// The "ok" answer quits the game; any other just closes the view.
void ExitView::close(const QString& type) {
    if (type == u"ok")
        App::sdk->exit();
    ExitUI::close(type);
}

void ExitView::goTo(const Ref<DialogVO>& target) {
    const auto player = App::db->passport;
    // A player with a `taskDict` is still being guided and may not jump to another screen. The
    // view then closes and an alert says so, with other words when there is no player yet.
    if (player && !player->taskDict())
        return App::dialog->gotoDialog(target);
    close();
    App::dialog->alert(player ? "请先按照引导进行游戏" : "请先完成新手任务");
}
