/*
 * Shows the stars, the stage and the bonuses of one tower run; the step panels that show a run
 * pass it on to this view.
 */
#include "game/gamefront/adventure/bloody/BloodyItemView.h"

#include "game/Game.h"

void BloodyItemView::setDataSource(const Ref<CampaignBloodVO>& run) {
    _tfAmount.setNumber(run->staramount);
    _tfLeft.setNumber(run->starleft);
    // Takes the second part between underscores: "a_7" and "a_7_2" both give 7, and a step without
    // an underscore gives an empty text.
    _tfStep.setText(run->step.section(u'_', 1, 1));
    _mcAttruse.onRender([run](BloodyBonusUI& cell, const Ref<AttrHeroVO>& attribute) {
        cell._mcType.setSkin(attribute->getIcon());
        // The attribute's uuid is the name of the run's field that holds its bonus.
        cell._tfAmount.setText(toText(wholePercent(run->get(attribute->uuid).toNumber())) + u'%');
    });
    _mcAttruse.setRows(App::db->attrhero);
}
