/*
 * Lists the weekly standings, or a notice when there are none, and draws them again at each weekly
 * update.
 */
#include "game/gamefront/adventure/QualifierTopView.h"

#include "game/Game.h"

QualifierTopView::QualifierTopView() {
    _tfTip.setText("魔王晋级积分下限:" + toText(orZero(CampaignEnum::QUALIFIER()->worship)));
    _mcList.onRender([](QualifierTopRowUI& cell, const Tournament::Standing& standing, int index) {
        cell._mcBack.setSkin(index % 2 == 0 ? "png.dialog.排行底纹1" : "png.dialog.排行底纹2");
        // The rank is the row's place in the list, so equal points still get different ranks.
        cell._tfRank.setNumber(index + 1);
        cell._tfName.setText(standing.name);
        cell._tfScore.setText(toText(standing.points.value_or(0)));
    });
}

void QualifierTopView::init() {
    listen(ServerEvent::QUALIFIERWEEKLY_UPDATE, [this] { redraw(); });
    redraw();
    open();
}

void QualifierTopView::redraw() {
    _mcList.setRows(Tournament::weeklyStandings(*App::db->server));
    // Reads the list's count, so the rows must be set first.
    _tfNoRank.setVisible(_mcList.count() == 0);
}
