#pragma once

#include "game/ui/gamefront/shop/BuyHeroUI.h"
#include "routes/shop.h"

/// Recruitment: two single draws that are free now and then, and the ten-fold draw.
class BuyHeroView : public BuyHeroUI {
public:
    BuyHeroView();

    void init();

private:
    void onBuyRender(EnrollCellUI& cell, const Ref<HeroEnrollVO>& kind);
    void countDown(EnrollCellUI& cell, const Ref<HeroEnrollVO>& kind);
    void onBtnConfirm(const Ref<HeroEnrollVO>& kind);
    void onHeroBuySuccess(const Value& answer);
};
