#pragma once

#include "db/Records.h"

/// What the gold shop and the charge screens offer, and at what price.
namespace ShopRules {

inline constexpr int onceOnly = -1;

inline bool isLimited(const ShopVO& good) {
    return isNonZero(good.buycd);
}
/// The goods always on sale, or else the limited ones: newest first, those beyond the player's VIP level last.
Records<ShopVO> goodsOnSale(bool limited);

struct Availability {
    bool canBuy;
    QString note;
};
Availability availabilityOf(const ShopVO& limitedGood);

double discountedPrice(const ShopVO& good);
/// At least 1, and no more than the gold buys.
int affordableQuantity(double wanted, double unitPrice, double gold);

/// The first offer of the player's VIP level that is not used up today.
Ref<VipActionVO> nextActionOffer();

/// How charges read in the channel's money. A setting that the server leaves out keeps its last value.
struct Money {
    double rate = 1;
    QString token = "元";
    /// Gold for a unit of price.
    double exchange = 10;

    void update();
    /// "6元"
    QString priceText(double price) const { return toText(orZero(price) * rate, 2) + token; }
};

/// The offers of the template in force.
Records<ItemChargeVO> chargeOffers();
/// The client takes no payments, so a tap on an offer can only lead to the contact form of a running gift event.
void onOfferTapped();

/// Unset for a card that is not active.
double claimsLeft(const ItemChargeMonthlyVO& card);

} // namespace ShopRules
