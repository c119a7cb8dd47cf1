/*
 * Shows the next online gift and claims it. The caller decides through `args.ready` whether the
 * button works.
 */
#include "game/gamefront/bonus/OnlineInfoView.h"

#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/Guidance.h"

OnlineInfoView::OnlineInfoView() {
    _btnOk.onClick = [this] { App::action->stick.online({shown, [this](const Value& answer) { onClaimed(answer); }}); };
}

void OnlineInfoView::init(const OnlineInfoArgs& args) {
    const auto programme = StickEnum::ONLINE();
    // The number of gifts taken is the index of the next, and past the last one nothing opens.
    const auto next = programme ? programme->settings.value(toInt(App::db->passport->stickonline)) : nullptr;
    if (!next)
        return;
    _btnOk.setDisabled(!args.ready);
    _mcTxt.setGrey(!args.ready);
    _mcList.setRows(next->rewards);
    // Each reward short of three moves the list half a pitch to the right: one reward moves it a
    // whole pitch, three or more not at all.
    _mcList.setX((Config::STAGE_WIDTH - _mcList.width() + rewardPitch * std::max(0, 3 - _mcList.count())) / 2);
    open();
    Guidance::initTask(*this);
}

void OnlineInfoView::onClaimed(const Value& answer) {
    Utils::onShowResultReward(answer);
    // An answer without rewards brings no alert to take this popup's place.
    if (isPopup() && !isClosing())
        close();
}
