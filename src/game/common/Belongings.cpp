/*
 * Answers what the logged-in player's bag holds and which VIP record applies.
 */
#include "game/common/Belongings.h"

#include "game/Game.h"

double amountInBag(const QString& itemId) {
    // The first matching stack decides the amount.
    for (const auto& stack : App::db->passport->baguseList())
        if (stack->item == itemId)
            return orZero(stack->amount);
    return 0;
}

Ref<VipVO> vipAt(double level) {
    // Level 3 looks up vip_3.
    return App::db->get<VipVO>("vip_" + toText(orZero(level)));
}

Ref<VipVO> playerVip() {
    return vipAt(App::db->passport->vip);
}
