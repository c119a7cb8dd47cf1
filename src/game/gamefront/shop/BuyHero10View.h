#pragma once

#include "game/ui/gamefront/shop/BuyHero10UI.h"
#include "routes/shop.h"

/// The results of a ten-fold draw, the first of them featured.
class BuyHero10View : public BuyHero10UI {
public:
    BuyHero10View();

    void init(const BuyHero10Args& args);
};
