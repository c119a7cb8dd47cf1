/*
 * Shows the banquet's hours and a running clock, and offers the button while a window is open. A
 * tick each second works out the state afresh, so the button appears and goes with the clock and
 * needs no event.
 */
#include "game/gamefront/adventure/CallbackGiftView.h"

#include "core/utils/Progress.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "plugin/sdk/SDKEvent.h"

CallbackGiftView::CallbackGiftView() {
    QString rule = "每日 ";
    for (const auto& window : App::db->stickcallback)
        rule += toText(orZero(window->starttime)) + u'-' + toText(orZero(window->endtime)) + "点 ";
    _tfRule.setText(rule + "均可赴宴领取体力奖励");
    _btnAction.onClick = [this] { onBtnAction(); };
}

void CallbackGiftView::init() {
    // Drawn once before the timer's first turn, so the popup does not open with an outdated
    // button.
    tick();
    every("clock", 1000, [this] { tick(); });
    open();
    Guidance::initTask(*this);
}

void CallbackGiftView::tick() {
    // The order matters, because the values are compared with the number that getStickCallback
    // returns.
    enum { Closed, Open, Attended };
    const auto task = App::db->passport->taskDict();
    const bool guided = task && task->action && task->action->id == u"action_stick_callback";
    // A tutorial task for this action holds the button open at whatever hour it is played.
    const int state = guided ? Open : Utils::getStickCallback();
    _tfTimes.setText(TimeUtils::toTimeFromLong(TimeUtils::getClientTime()));
    _btnAction.setVisible(state != Closed);
    _btnAction.setDisabled(state == Attended);
    _mcAction.setVisible(state != Closed);
    _mcAction.setGrey(state == Attended);
}

void CallbackGiftView::onBtnAction() {
    const PassportVO& player = *App::db->passport;
    // Full stamina turns the player away, except during a tutorial task, which could not be
    // completed otherwise.
    if (!player.taskDict() && player.action >= AttrUseEnum::ACTION()->initvalue)
        return App::dialog->alert("体力已满不能赴宴");
    App::action->stick.callback({shown, [this] {
                                     App::events->dispatch(SDKEvent::USERCONFIG_CHANGE);
                                     Guidance::initTask(*this);
                                 }});
}
