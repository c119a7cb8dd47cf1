/*
 * Flips a card by narrowing it to zero width, swapping its face while it cannot be seen, and
 * widening it again.
 */
#include "game/gamefront/event/LoginItemView.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"

void LoginItemView::turnTo(const Ref<VOBase>& prize, double amount) {
    constexpr double halfTurn = 0.5;
    const auto widen = [=, this] {
        showFace(prize, amount);
        tween(*this, halfTurn, {.x = restX, .scaleX = 1});
    };
    // Moving x by half the width keeps the centre still: a card 100 wide goes from 7 to 57 and
    // back.
    tween(*this, halfTurn, {.x = restX + width() / 2, .scaleX = 0, .onComplete = widen});
}

void LoginItemView::reset() {
    // A flip still running would otherwise put its prize on the card after the reset.
    stopTweens(*this);
    setX(restX);
    setScale(1);
    showFace({}, 0);
}

void LoginItemView::showFace(const Ref<VOBase>& prize, double amount) {
    // A soul shows its hero: the part after the first underscore of its id is appended to "hero_".
    const auto hero = prize.as<ItemSoulVO>() ? App::db->getDataById("hero_" + prize->id.section(u'_', 1)) : nullptr;
    _mcPic.setSkin(Looks::iconOf(hero ? hero : prize));
    _mcBorder.setSkin(prize ? Looks::borderOf(Looks::gradeOf(hero)) : QString());
    _mcSoul.setVisible(bool(hero));
    _tfAmount.setText(prize ? toText(toInt(amount)) : QString());
}
