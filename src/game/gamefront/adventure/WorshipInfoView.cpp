/*
 * Shows one worship reward and claims it. Worship::claimOf decides what is shown and whether it
 * may be claimed; the button then sends the request that belongs to the id, and a successful claim
 * closes the panel.
 */
#include "game/gamefront/adventure/WorshipInfoView.h"

#include "game/Game.h"
#include "game/gamefront/adventure/WorshipRules.h"

WorshipInfoView::WorshipInfoView() {
    _mcTitle.setVisible(false);
    _btnOk.onClick = [this] { onBtnOk(); };
}

void WorshipInfoView::init(const WorshipInfoArgs& args) {
    const Worship::Claim claim = Worship::claimOf(args.id);
    // With no reward behind the id, as after the last day, the panel doesn't open and keeps its
    // former id.
    if (!claim.step)
        return;
    id = args.id;
    _mcBox.setVisible(claim.day > 0);
    if (claim.day > 0)
        _mcDay.setSkin("png.dialog.txt.day.day_" + toText(claim.day));
    _mcTxt.setSkin(id == u"worship_member" ? "png.dialog.txt.膜拜至尊"
                   : id == u"worship_boss" ? "png.dialog.txt.魔界至尊"
                                           : "png.dialog.txt.领取奖励");
    _mcTxt.setGrey(!claim.allowed);
    _btnOk.setDisabled(!claim.allowed);
    _mcList.setRows(claim.step->rewards);
    // Centres the row. Each reward takes one rewardPitch, and the last needs no gap of 20 after
    // it, so three rewards are 3 * rewardPitch - 20 wide.
    _mcList.setX((Config::STAGE_WIDTH - rewardPitch * _mcList.count() + 20) / 2);
    open();
}

void WorshipInfoView::onBtnOk() {
    const OnAnswer claimed{shown, [this] { close(); }};
    if (id == u"worship_member")
        App::action->worship.member(claimed);
    else if (id == u"worship_boss")
        App::action->worship.boss(claimed);
    else
        App::action->worship.activity(id, claimed);
}
