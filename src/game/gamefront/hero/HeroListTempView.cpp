/*
 * Builds the list of heroes to pick from for `request`, which a derived class has to set before it
 * calls initHeroList(). The callback given to showCards() runs the same method with the chosen
 * order and grades, so the heroes are looked up and filtered afresh.
 */
#include "game/gamefront/hero/HeroListTempView.h"

#include "core/utils/Holdings.h"
#include "game/Game.h"
#include "game/common/CardList.h"
#include "game/common/Guidance.h"

HeroListTempView::HeroListTempView() {
    _mcItem.onRender([this](HeroPickRowUI& cell, const HeroRow& row) { onHeroRender(cell, row); });
    _mcPage.bind(_mcItem, -3);
}

void HeroListTempView::initHeroList(SortOrder order, const Texts& leftOut) {
    HeroRows offered;
    // The hero named in the request is left out. Those with an `isstage` other than 0 need
    // selectNoStage, and `exp` keeps only heroes with experience.
    for (const HeroRow& row : Utils::findHeros("herotype_fighter"))
        if (row.id != request.heroId && (request.selectNoStage || row.isstage == 0) &&
            (!request.exp || isNonZero(row.exp)))
            offered.push_back(row);

    showCards(*this, offered, order, leftOut, "武将",
              {shown, [this](SortOrder chosen, const Texts& grades) { initHeroList(chosen, grades); }});
    Guidance::showTip(request.btnName == "传功" ? TipEnum::HERO_NO_LEVELHERO() : TipEnum::HERO_NO_HERO(),
                      _mcItem.count() == 0, *this);
}

void HeroListTempView::onHeroRender(HeroPickRowUI& cell, const HeroRow& row) {
    cell._mcInfo.setDataSource(App::db->passport->getPlayerhero(row.id));
    cell._mcInfo.showStatus(row.isstage);
}
