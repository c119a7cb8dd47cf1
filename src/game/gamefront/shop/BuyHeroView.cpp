/*
 * Shows the three kinds of recruitment and sends the draw that the player picks. Single draws have
 * a countdown to the next free one, which updates their cell; the ten-fold draw has none. A single
 * result opens the hero's card, and a ten-fold result opens its own popup.
 */
#include "game/gamefront/shop/BuyHeroView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "routes/hero.h"

#include <cmath>

namespace {

void showTenfold(const Value& answer) {
    App::dialog->showPanel<BuyHero10View>({answer["enrolls"].items()}, false);
}

} // namespace

BuyHeroView::BuyHeroView() {
    _mcList.onRender([this](EnrollCellUI& cell, const Ref<HeroEnrollVO>& kind) {
        if (kind)
            onBuyRender(cell, kind);
    });
}

void BuyHeroView::init() {
    closeOther = true;
    _mcList.setRows({HeroEnrollEnum::WANLI(), HeroEnrollEnum::ADVISER(), HeroEnrollEnum::SHILIAN()});
    open();
    Guidance::initTask(*this);
}

void BuyHeroView::onBuyRender(EnrollCellUI& cell, const Ref<HeroEnrollVO>& kind) {
    const bool single = kind != HeroEnrollEnum::SHILIAN();
    cell._tfName.setText(single ? kind->name : QString());
    cell._tfMoney.setNumber(kind->cost);
    // Reset for every kind, because the countdown that sets the note and the background runs for
    // single draws only.
    cell._tfNote.setText({});
    cell._mcBg.setVisible(false);
    cell._tfVip.setVisible(single && App::db->passport->vip > 1);
    cell._btnBuy.onClick = [this, kind] { onBtnConfirm(kind); };
    if (single)
        countDown(cell, kind);
}

void BuyHeroView::countDown(EnrollCellUI& cell, const Ref<HeroEnrollVO>& kind) {
    // The function returns the milliseconds left while waiting and nothing once the draw is free.
    // It holds the cell by reference, so the cell must outlive the countdown.
    countdown(kind->id, [this, &cell, kind]() -> std::optional<double> {
        const PassportVO& player = *App::db->passport;
        const bool adviser = kind == HeroEnrollEnum::ADVISER();
        // The passport keeps seconds and the clock milliseconds: 100 against 97,500 leaves 100,000
        // - 97,500 = 2,500, shown as 2 seconds. A missing time counts as 0, which makes the draw
        // free.
        const double left = orZero(adviser ? player.adviser : player.wanli) * 1000 - TimeUtils::getClientTime();
        const bool waiting = left > 0;

        cell._tfNote.setText(waiting ? TimeUtils::toTimeString(std::floor(left / 1000)) : QString());
        cell._mcBg.setVisible(!waiting);
        if (adviser)
            _mc1.setVisible(waiting && numberIn(player.enrolltimes, kind->id) <= 1);
        if (waiting)
            return left;
        return {};
    });
}

void BuyHeroView::onBtnConfirm(const Ref<HeroEnrollVO>& kind) {
    if (kind == HeroEnrollEnum::SHILIAN())
        App::action->hero.enroll10({shown, showTenfold});
    else
        App::action->hero.enroll(kind->id, {shown, [this](const Value& answer) { onHeroBuySuccess(answer); }});
}

void BuyHeroView::onHeroBuySuccess(const Value& answer) {
    // Drawing the cells again starts the countdown from the passport's new times.
    _mcList.refresh();
    const Value drawn = answer["enroll"];
    App::dialog->showPanel<HeroInfoView>({.heroId = drawn["hero"].text(), .soul = drawn["cat"] == "soul"}, false);
}
