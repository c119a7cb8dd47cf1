/*
 * Shows the piece in a slot, either the player's own or one described by the slot's other data,
 * and leads on to the enhancing and replacing dialogs with the same slot. A piece with a time
 * limit also gets a countdown, which reads the slot on every step.
 */
#include "game/gamefront/equip/EquipShipInfoView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/card/Cards.h"

EquipShipInfoView::EquipShipInfoView() {
    _btnUpgrade.onClick = [this] {
        const bool guided = bool(App::db->passport->taskDict());
        if (!slot.other.equipInfo)
            App::dialog->showPanel<EquipUpgradeView>(slot, guided);
        close();
    };
    _btnReplace.onClick = [this] {
        App::dialog->showPanel<EquipListAddView>(slot, false);
        close();
    };
}

void EquipShipInfoView::init(const EquipSlotArgs& args) {
    slot = args;
    // A countdown left from an earlier piece would go on writing over the time, because a piece
    // without a limit starts no new one.
    cancel("expiry");
    // The subject is a copy, so the slot passed on to the other dialogs stays as it came.
    EquipInfoArgs subject = args.other;
    subject.equipId = args.equipId;
    const auto equip = Cards::showEquip(*this, subject);
    if (!equip)
        return;
    Cards::showButtons(*this, !subject.equipInfo);
    if (equip->timeout > 0)
        countDown();
    open();
    Guidance::initTask(*this);
}

void EquipShipInfoView::countDown() {
    countdown("expiry", [this]() -> std::optional<double> {
        const auto expiries = (slot.other.player ? slot.other.player : App::db->passport)->equiptimeout;
        if (slot.equipId.isEmpty() || !expiries) {
            _tfTime.setText("该军备有时间限制");
            return {};
        }
        // Expiries are in seconds and the clock in milliseconds: an expiry of 5000 at clock
        // 4,990,000 leaves 10,000.
        const double left = numberIn(expiries, slot.equipId) * 1000 - TimeUtils::getClientTime();
        _tfTime.setText(left < 0 ? "该军备已过期" : TimeUtils::getCountdownTimeToString(left));
        if (left >= 0)
            return left;
        return {};
    });
}
