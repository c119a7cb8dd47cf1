/*
 * Fills the top bar from App::db: the player's figures, then the icons of charging, campaigns,
 * festivity and gift codes. The constructor wires the taps once, addedToStage subscribes, and each
 * listed event runs the whole of update(). The four private steps read the passport unchecked, so
 * they rely on update() having tested it first. A timer set in updateCampaign calls update() again
 * when the world boss's window changes.
 */
#include "game/gamefront/index/CharacterInfo.h"

#include "core/utils/EventRules.h"
#include "core/utils/Progress.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/LevelGate.h"
#include "game/gamefront/festivity/Carnival.h"
#include "game/gamefront/index/PlayerFigures.h"
#include "routes/adventure.h"
#include "routes/event.h"
#include "routes/festivity.h"
#include "routes/index.h"
#include "routes/info.h"
#include "routes/item.h"
#include "routes/shop.h"
#include "utils/ComponentUtils.h"

#include <cmath>

namespace {

// Takes the first running celebration of that kind in list order, and gives an empty Ref when
// there is none, so callers can use the result as a condition.
Ref<CelebrationVO> runningCelebration(const Ref<CeleTypeVO>& kind) {
    for (const auto& celebration : Utils::getCelebrations())
        if (celebration->celetypeDict() == kind)
            return celebration;
    return {};
}

// The celebration is looked up at the tap, not when the button is wired, so the choice of panel
// follows what is running by then.
void openGiftCodes() {
    if (const auto celebration = runningCelebration(CeleTypeEnum::CDKEY()))
        App::dialog->showPanel<EventListView>({.selected = celebration});
    else
        App::dialog->showPanel<ItemCDKeyView>();
}

// An unknown campaign or a closed level gate ends the tap here. A campaign other than these three
// passes the gate but opens nothing.
void openCampaign(const Ref<CampaignVO>& campaign) {
    if (!campaign || !passLevelGate(campaign->precon))
        return;
    if (campaign == CampaignEnum::CHALLENGE())
        App::dialog->showPanel<ChallengeView>();
    else if (campaign == CampaignEnum::QUALIFIER())
        App::dialog->showPanel<QualifierView>();
    else if (campaign == CampaignEnum::WORLDBOSS())
        App::dialog->showPanel<WorldBossView>();
}

} // namespace

CharacterInfo::CharacterInfo() {
    _mcVip.onClick = [] { App::dialog->showPanel<VipListView>({}, false); };
    _mcExp.onClick = [] { App::dialog->showPanel<PersonalInfoView>({}, false); };
    _btnAddAction.onClick = [] { App::dialog->showPanel<BuyActionView>(); };
    _btnFestivity.onClick = [] { App::dialog->showPanel<FestivityInitView>(); };
    _btnWorHead.onClick = [] { App::dialog->showPanel<WorshipView>(); };
    _btnCharge.onClick = [] { ComponentUtils::showCharge(); };
    _btnCDKey.onClick = openGiftCodes;
    // Rows carry bare ids. An id without a record gets an empty skin, and its tap ends at the null
    // test in openCampaign.
    _mcCampaigns.onRender([](CampaignIconUI& cell, const QString& id) {
        const auto campaign = App::db->get<CampaignVO>(id);
        cell._btnGo.setSkin(campaign ? campaign->getIcon() : QString());
        cell._btnGo.onClick = [campaign] { openCampaign(campaign); };
        cell._mcEffect.setPulsing(true);
    });
}

// Every showing redraws the bar whole, so it need not follow the player while it is hidden.
void CharacterInfo::addedToStage() {
    listen({PassportEvent::PASSPORT_ALLUPDATE, ServerEvent::CELEBRATIONS_UPDATE, ServerEvent::CAMPAIGN_UPDATE},
           [this] { update(); });
}

void CharacterInfo::gc() {
    // Emptying the rows drops the campaign cells, whose pulses were started in the row renderer;
    // the loop stops the bar's own glows. update() starts again those that are due.
    _mcCampaigns.setRows({});
    for (Glow* glow : {&_mcChargeEffect, &_mcFestivityEffect, &_mcCDKeyEffect, &_mcWorHead})
        glow->setPulsing(false);
}

void CharacterInfo::update() {
    if (!App::db->passport)
        return;
    const PassportVO& player = *App::db->passport;
    _tfName.setText(player.name);
    _tfLevel.setText("Lv." + toText(player.level));
    _tfVip.setNumber(player.vip);
    // Below VIP 1 the dot stays lit, to draw the eye to the privileges.
    _mcVipBg.setVisible(toInt(player.vip) < 1 || Utils::isBuyVipItem(1, toInt(player.vip)));
    _mcExp.setValue(countExpValue(player.exp));
    _tfExp.setText(countExpStr(player.exp));
    _tfLife.setText(toText(orZero(player.action)) + u'/' + toText(AttrUseEnum::ACTION()->initvalue));
    _tfM2.setNumber(player.m2);

    const ShortAmount copper = shortCopper(player.m1);
    _tfM1.setText(copper.digits);
    _mcM1.setVisible(copper.wan);
    // The suffix picture stands right behind the digits, so their text must be set before the
    // width is read.
    _mcM1.setX(_tfM1.x() + _tfM1.width());

    updateCharge();
    updateCampaign();
    updateFestivity();
    updateGiftCode();
    _mcWorHead.setPulsing(true);
}

void CharacterInfo::updateCharge() {
    // Written as a negation so that an m3 that is not a number also counts as never charged. This
    // case wins over a running SUPPLYGIFT celebration.
    const bool neverCharged = !(App::db->passport->m3 > 0);
    _btnCharge.setSkin(neverCharged                                     ? "png.index.btn.首充获大礼"
                       : runningCelebration(CeleTypeEnum::SUPPLYGIFT()) ? "png.index.btn.充值返话费"
                                                                        : "png.index.btn.充值");
    _mcChargeEffect.setPulsing(neverCharged);
    _mcChargeTip.setVisible(Utils::isMonthAvailable());
}

void CharacterInfo::updateCampaign() {
    // Drops the redraw planned by the previous pass; a new one is set below only if the boss still
    // has a change ahead.
    cancel("campaign");
    Texts running;
    for (const auto& [id, state] : entriesOf(Value(App::db->server)["campaign"])) {
        if (!state.truthy())
            continue;
        if (id == u"campaign_worldboss") {
            // The sign tells whether the boss shows now, the size how long until that changes.
            // 1500.2 shows the icon and redraws after 1501; -1500.2 hides it and redraws after
            // 1501; 0 hides it with no redraw. Rounding up keeps the redraw from coming before the
            // change.
            const double window = Utils::isWorldBossStart();
            if (window != 0)
                after("campaign", std::ceil(std::abs(window)), [this] { update(); });
            if (window <= 0)
                continue;
        }
        running.push_back(id);
    }
    _mcCampaigns.setRows(running);
}

void CharacterInfo::updateFestivity() {
    const bool running = TimeUtils::getClientTime() < Carnival::endTime();
    _btnFestivity.setVisible(running);
    _mcFestivityEffect.setPulsing(running);
    // The days are evaluated only while the festivity runs, because && stops at a false left side.
    _mcFestivityTip.setVisible(running && std::ranges::any_of(Carnival::evaluateDays(), &Carnival::Day::waits));
}

void CharacterInfo::updateGiftCode() {
    const auto info = App::db->server ? App::db->server->serverinfo : nullptr;
    const bool offered = info && info->itemcdkey > 0;
    // The button's visibility is decided once for each passport object, and the exchange notes the
    // current one. If the offer ends during the same login the button stays and only its glow
    // stops; if it begins then, the button stays hidden.
    if (std::exchange(decidedFor, App::db->passport) != App::db->passport)
        _btnCDKey.setVisible(offered);
    _mcCDKeyEffect.setPulsing(offered && _btnCDKey.visible());
}
