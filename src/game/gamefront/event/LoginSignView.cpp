/*
 * Runs a draw in which the server picks the prize and the other cards merely show what might have
 * been won. A tap locks the cards and sends the request; the answer turns the tapped card and
 * schedules the decoys, the turn back and the unlocking, in that order. start() puts all of this
 * back to the beginning, and stop() cancels the timers.
 */
#include "game/gamefront/event/LoginSignView.h"

#include "core/utils/EventRules.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "utils/ComponentUtils.h"

namespace {

constexpr int cardCount = 9;

Records<ItemPandoraParamVO> prizes() {
    const auto pool = App::db->get<ItemPandoraVO>("itempandora_0");
    return pool ? pool->rewards : Records<ItemPandoraParamVO>();
}

Ref<VOBase> prizeOf(const QString& itemId) {
    for (const auto& prize : prizes())
        if (prize->item && prize->item->id == itemId)
            return prize->item;
    return {};
}

double randomAmount(const ItemPandoraParamVO& prize) {
    // A min of -1 or below means a fixed amount. Otherwise, with min 10 and value 30, a random
    // 0.25 gives 10 + 0.25 * 20 = 15.
    return prize.min > -1 ? prize.min + App::random->next() * (prize.value - prize.min) : prize.value;
}

} // namespace

LoginSignView::LoginSignView() {
    _mcItems.onTap([this](int, int index) { draw(index); });
    _mcItems.setRows(std::vector<int>(cardCount));
}

void LoginSignView::start() {
    const auto vip = App::db->passport->vip > 0 ? playerVip() : nullptr;
    _tfDay.setNumber(Utils::getloginSignDay());
    _tfVip.setNumber(vip ? vip->daily : 0);
    showDrawsLeft(Utils::getLoginSignTimes());
    // Timers of an earlier draw must go before the cards are reset, or they would turn them again.
    stop();
    for (int index = 0; index < cardCount; ++index)
        card(index).reset();
    _mcItems.setInput(true);
}

void LoginSignView::stop() {
    // These names must match the ones showPrize schedules under.
    for (const char* timer : {"decoys", "turnBack", "unlock"})
        cancel(timer);
}

void LoginSignView::draw(int index) {
    // Input closes before the request goes out, so a second tap cannot start another draw while
    // this one is pending or playing.
    _mcItems.setInput(false);
    if (Utils::getLoginSignTimes() <= 0)
        return;
    const auto drawn = [this, index](const Value& answer) { showPrize(index, answer["result"]); };
    const auto refused = [this](const Ref<ErrorCodeVO>& error) {
        _mcItems.setInput(true);
        App::dialog->alert(ComponentUtils::getErrorMessage(error->id));
    };
    App::action->stick.loginsign({shown, drawn}, {shown, refused});
}

void LoginSignView::showPrize(int index, const Value& result) {
    card(index).turnTo(prizeOf(result["item"].text()), result["value"].toNumber());
    showDrawsLeft(drawsShown - 1);
    after("decoys", 2000, [this, index] { showDecoys(index); });
    after("turnBack", 6000, [this] {
        for (int each = 0; each < cardCount; ++each)
            card(each).turnTo();
    });
    after("unlock", 8000, [this] { _mcItems.setInput(true); });
}

void LoginSignView::showDecoys(int won) {
    const auto pool = prizes();
    // The emptiness check keeps pick from being called on a pool with nothing in it.
    for (int index = 0; index < cardCount && !pool.empty(); ++index)
        if (index != won) {
            const auto& prize = App::random->pick(pool);
            card(index).turnTo(prize->item, randomAmount(*prize));
        }
}

void LoginSignView::showDrawsLeft(int draws) {
    drawsShown = std::max(0, draws);
    _tfAmount.setNumber(drawsShown);
}
