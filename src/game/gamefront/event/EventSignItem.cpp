/*
 * Turns a sign-in programme into a list of day cards and sends the claim for today's card. The
 * signIns row for the chosen tab supplies the programme id, the PassportVO fields to read and the
 * vip level needed. showTab builds the rows through cardsOf, and drawCard then draws them from the
 * same table row. Row order matters as well as content, because drawCard treats a card as
 * claimable just at place 0, where cardsOf has put today's.
 */
#include "game/gamefront/event/EventSignItem.h"

#include "core/utils/EventRules.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Claim.h"
#include "game/gamefront/event/Offer.h"
#include "routes/shop.h"

namespace {

struct SignIn {
    const char* programme;
    double PassportVO::*count;
    double PassportVO::*time;
    int vip;
    const char* argument;

    int claimed() const { return toInt((*App::db->passport).*count); }
};

// Rows stand in tab order, because showTab and drawCard index this table with the tab number.
constexpr SignIn signIns[] = {
    {"stick_signup", &PassportVO::sticksignup, &PassportVO::sticksignuptime, 0, ""},
    {"stick_signupvip", &PassportVO::sticksignupvip, &PassportVO::sticksignupviptime, Utils::vipSignUpLevel, "vip"},
    {"stick_signuphao", &PassportVO::sticksignuphao, &PassportVO::sticksignuphaotime, Utils::haoSignUpLevel, "hao"}};

/// This month's cards, today's first and those claimed before it last.
Records<StickSettingVO> cardsOf(const SignIn& signIn) {
    const auto programme = App::db->get<StickVO>(signIn.programme);
    const int days = TimeUtils::localNow().date().daysInMonth();
    Records<StickSettingVO> cards;
    for (int day = 0; programme && day < std::min(days, programme->settings.size()); ++day)
        cards.push_back(programme->settings[day]);
    // With 5 cards claimed, index 5 is today's; if the last claim was made today, 5 - 1 = 4 keeps
    // the card just claimed in front.
    const int today = signIn.claimed() - TimeUtils::isToday((*App::db->passport).*signIn.time);
    if (cards.has(today))
        std::ranges::rotate(cards, cards.begin() + today);
    return cards;
}

void showRewards(SignCardUI& card, const Records<StickBonusVO>& rewards) {
    const int count = std::min(3, rewards.size());
    const double scale = count == 1 ? 1 : 0.7, side = card._mcInfo0.width() * scale, pitch = side + 4;
    // Three rewards sit at -1, 0 and +1 pitch around the centre, two at -0.5 and +0.5. place
    // advances in the last call of the loop, so the calls above it still see the current cell.
    for (int place = 0; EveryItemView * cell : {&card._mcInfo0, &card._mcInfo1, &card._mcInfo2}) {
        cell->setVisible(place < count);
        cell->setDataSource(rewards.value(place));
        cell->setScale(scale);
        cell->setPos(card.rewardsCentre.x() - side / 2,
                     card.rewardsCentre.y() - side / 2 + (place++ - (count - 1) / 2.0) * pitch);
    }
}

} // namespace

EventSignItem::EventSignItem() {
    _mcTab.onSelect = [this](int tab) { showTab(tab); };
    _mcList.onRender([this](SignCardUI& card, const Ref<StickSettingVO>& step, int i) { drawCard(card, step, i); });
}

void EventSignItem::start() {
    _mcTab.reselect(0);
}

void EventSignItem::showTab(int tab) {
    _mcVip.setVisible(signIns[tab].vip > 0);
    _tfVip.setNumber(signIns[tab].vip);
    _mcList.setRows(cardsOf(signIns[tab]));
    _mcList.scrollTo(0);
}

void EventSignItem::drawCard(SignCardUI& card, const Ref<StickSettingVO>& step, int place) {
    const SignIn& signIn = signIns[_mcTab.selectedIndex()];
    // The id ends in a zero-based day, so one ending in .4 is titled day 5.
    const int day = toInt(step->id.section(u'.', -1));
    card._tfName.setText("第" + toText(day + 1) + "天");
    showRewards(card, step->rewards);
    // The refresh after a claim keeps the row order: the next day then equals the new count, but
    // stands at place 1 and so does not become claimable.
    showClaim(claimOf(day < signIn.claimed(), place == 0 && day == signIn.claimed()), card._btnGet, card._mcHave,
              &card._mcNoHave);

    const auto claim = [this, &signIn] {
        App::action->stick.signup(signIn.argument, {shown, [this] { _mcList.refresh(); }});
    };
    if (orZero(App::db->passport->vip) < signIn.vip)
        Offer::charge([] { App::dialog->showPanel<ChargeM2View>(); }).showOn(card._btnGet);
    else
        Offer{"png.dialog.txt.领取", Tone::Green, claim}.showOn(card._btnGet);
}
