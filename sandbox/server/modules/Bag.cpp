/*
 * Spends bag items and gives what they hold, and turns ten equipment pieces into one item of
 * equipment. A finance plan stays in the bag over many uses, so useItem sends it to claimYield;
 * anything else goes to open, which pays for the item first and then picks the outcome by the
 * record's type.
 */
#include "server/frame/Chance.h"
#include "server/frame/Module.h"

namespace sandbox {
namespace {

/// A plan pays one of its settings a day, and is used up with the last.
void claimYield(Call& call, const ItemFinanceVO& plan) {
    constexpr double day = 24 * 3600;
    call.require(call.count(plan.id) > 0, tooLittle);
    call.require(call.now() - numberIn(call.player().finance, plan.id) >= day);
    // The note counts the yields claimed so far and picks the next setting. With three settings it
    // runs 0, 1, 2 and wraps back to 0 on the third claim, which also takes the plan, so another
    // plan with the same id starts from its first setting.
    const QString note = "yields " + plan.id;
    const int claimed = call.role.notes[note].toInt();
    for (const auto& reward : plan.settings[claimed]->rewards)
        call.give(reward->item->id, reward->value);
    put(call.player().finance, plan.id, call.now());
    call.role.notes.set(note, (claimed + 1) % plan.settings.size());
    if (claimed + 1 == plan.settings.size())
        call.pay(plan.id);
}

void open(Call& call, const Ref<VOBase>& item) {
    Random& random = call.realm.random;
    call.pay(item->id);
    if (const auto usable = item.as<ItemUseVO>()) {
        call.give(usable->item->id, usable->value);
    } else if (const auto pack = item.as<ItemDispatchVO>()) {
        call.give(pack->parameters);
    } else if (const auto box = item.as<ItemOpenBoxVO>()) {
        const auto prize = drawByWeight(random, box->rewards);
        call.give(prize->item->id, prize->amount);
    } else if (const auto lucky = item.as<ItemPandoraVO>()) {
        const auto prize = drawByWeight(random, lucky->rewards);
        // A positive min makes the quantity random between min and value; otherwise value is the
        // fixed quantity.
        call.give(prize->item->id,
                  prize->min > 0 ? random.between(toInt(prize->min), toInt(prize->value)) : prize->value);
    } else {
        // What remains is treated as a hero box: the player names the wanted soul in the second
        // argument, and it must be one that the box lists.
        const auto heroBox = call.find<ItemHeroBoxVO>(item->id);
        call.require(heroBox->parameters.contains(call.record<ItemSoulVO>(1)));
        call.give(call.text(1), heroBox->amount);
    }
}

void useItem(Call& call) {
    const auto item = call.find<VOBase>(call.text(0).section(u':', 0, 0));
    if (const auto plan = item.as<ItemFinanceVO>())
        claimYield(call, *plan);
    else
        open(call, item);
    // The bag shows what came out itself, so it travels beside the player's delta.
    call.answer.set("obtaintip", std::exchange(call.player().obtaintip, nullptr));
}

void reforge(Call& call) {
    const auto piece = call.record<ItemPieceVO>(0);
    call.pay(piece->id, 10);
    call.give("equip_" + piece->uuid);
}

const Module item("item", {.calls = {{"useitem", useItem}}});
const Module equip("equip", {.calls = {{"compose", reforge}}});

} // namespace
} // namespace sandbox
