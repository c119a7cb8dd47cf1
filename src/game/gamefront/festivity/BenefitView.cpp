/*
 * Lets the player tick one reward and claims it by its zero-based row index, with -1 standing for
 * no choice. init resets the choice before filling the list, since the rows read it while being
 * drawn.
 */
#include "game/gamefront/festivity/BenefitView.h"

#include "game/Game.h"

BenefitView::BenefitView() {
    _mcList.onRender([this](BenefitChoiceUI& cell, const Ref<RewardRow>& reward, int index) {
        cell._mcInfo.setDataSource(reward);
        cell._mcCheck.setSelected(index == choice);
        cell._mcCheck.onClick = [this, index] {
            choice = index;
            // Redrawing the list clears the tick on the row chosen before.
            _mcList.refresh();
        };
    });
    _btnOk.onClick = [this] { claim(); };
}

void BenefitView::init(const BenefitArgs& args) {
    if (!args.params)
        return;
    gift = args;
    choice = -1;
    _mcList.setRows(gift.params->rewards);
    _mcList.scrollTo(0);
    open();
}

void BenefitView::claim() {
    if (choice < 0)
        return App::dialog->alert("没有选中武将");
    const auto claimed = [this] {
        gift.callback();
        close();
    };
    App::action->festivity.draw(gift.params->id, QString::number(choice), {shown, claimed});
}
