/*
 * Lists the star rewards of one war, each as out of reach, ready to draw or drawn. init counts the
 * war's stars once, and every row is measured against that number.
 */
#include "game/gamefront/battle/BattleStarBonusView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/gamefront/battle/CampaignRules.h"

BattleStarBonusView::BattleStarBonusView() {
    _mcBonus.onRender([this](BattleStarBonusItemUI& row, const Ref<StarRewardVO>& reward, int index) {
        onBonusRender(row, *reward, toText(index + 1));
    });
}

void BattleStarBonusView::init(const WarArgs& args) {
    if (!args.war)
        return;
    war = args.war;
    intCount = campaign::starsOf(*war);
    _mcBonus.setRows(war->rewards);
    open();
    Guidance::initTask(*this);
}

void BattleStarBonusView::onBonusRender(BattleStarBonusItemUI& row, const StarRewardVO& reward, const QString& number) {
    const bool reached = reward.stars <= intCount;
    // Drawn rewards are noted by war and number, counted from 1: the third reward of war_2 is
    // "war_2,3". The draw request sends the same number.
    const bool drawn = App::db->passport->warstardraw.contains(war->id + u',' + number);
    row._tfStar.setText(u'X' + toText(reward.stars));
    row._mcList.setRows(reward.rewards);
    row._mcNo.setVisible(!reached);
    row._mcHave.setVisible(reached && drawn);
    row._mcGet.setVisible(reached && !drawn);
    row._btnGet.onClick = [this, number] {
        App::action->battle.draw(war->id, number, {shown, [this] { onBonusGet(); }});
    };
}

void BattleStarBonusView::onBonusGet() {
    // With a task under way the view makes room after the draw; otherwise it stays open and shows
    // the reward as drawn.
    if (App::db->get<TaskVO>(App::db->passport->task))
        close();
    else
        _mcBonus.refresh();
}
