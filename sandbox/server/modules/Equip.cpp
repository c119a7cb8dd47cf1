/*
 * Handles equipment: putting it on, selling, breaking up, levelling and raising its stage. A
 * hero's slot fields hold the keys of owned pieces, and ship and shipall see to it that a piece is
 * not put on two heroes. pieceOf pairs the owned entry with its record for the other calls, and
 * giveUp adds the check that nobody wears the piece before removing it.
 */
#include "server/frame/Module.h"

#include <cmath>

namespace sandbox {
namespace {

constexpr int artifactSlot = 4;
// The owned amount packs two numbers: 2037 is stage 2, level 37. A level must stay below 1000 or
// it would spill into the stage.
constexpr int oneStage = 1000;

QString slotField(int slot) {
    // Slots count from 0 and fields from 1, so the artifact slot 4 is equip5.
    return "equip" + QString::number(slot + 1);
}

/// Null for a piece that lies in the bag.
Ref<PlayerHeroVO> wearerOf(const PassportVO& player, const QString& key, int slot) {
    for (const auto& hero : player.playerheroList())
        if (hero->get(slotField(slot)) == key)
            return hero;
    return {};
}

bool bearsArtifacts(const Call& call, const PlayerHeroVO& hero) {
    // The quality looked up is the one for the hero's present stage, so the answer can change as
    // the stage does.
    return call.find<HeroVO>(hero.template_)->cat->quality->upgradeQuality[toInt(hero.stage)]->uuid == "4";
}

/// Fills each slot with the strongest piece that no other hero wears.
void shipall(Call& call) {
    PlayerHeroVO& hero = call.hero(call.text(0));
    std::map<int, double> strongest;
    // Pieces this hero already wears take part too, so one gives way only to a stronger piece. A
    // slot without a usable piece keeps what it has.
    for (const auto& piece : call.player().equipList()) {
        const auto equip = call.find<EquipVO>(piece->item);
        const int slot = toInt(equip->type->uuid), amount = toInt(piece->amount);
        const auto wearer = wearerOf(call.player(), piece->id, slot);
        if ((wearer && wearer.get() != &hero) || (slot == artifactSlot && !bearsArtifacts(call, hero)))
            continue;
        // The floor of 1 on upPoint lets the level count even where the record gives no growth:
        // 100 points at level 37 make 137.
        const double strength = orZero(equip->point) + amount % oneStage * std::max(1.0, orZero(equip->upPoint));
        if (strength > strongest[slot]) {
            strongest[slot] = strength;
            hero.set(slotField(slot), piece->id);
        }
    }
}

struct Piece {
    // A shared reference, so level and stage follow at once when the amount changes; the loop in
    // qualify depends on it.
    Ref<ZitemVO> owned;
    Ref<EquipVO> record;

    int slot() const { return toInt(record->type->uuid); }
    int level() const { return toInt(owned->amount) % oneStage; }
    int stage() const { return toInt(owned->amount) / oneStage; }
};

Piece pieceOf(const Call& call, const QString& key) {
    const auto owned = call.player().getEquip(key);
    call.require(owned);
    return {owned, call.find<EquipVO>(owned->item)};
}

/// Takes an unworn piece away from the player.
Piece giveUp(Call& call, const QString& key) {
    const Piece piece = pieceOf(call, key);
    call.require(!wearerOf(call.player(), key, piece.slot()), "已穿戴");
    put(call.player().equip, key, 0);
    put(call.player().equiptimeout, key, 0);
    return piece;
}

void ship(Call& call) {
    const Piece piece = pieceOf(call, call.text(0));
    PlayerHeroVO& hero = call.hero(call.text(1));
    call.require(piece.slot() != artifactSlot || bearsArtifacts(call, hero), "金甲神将");
    // Clearing the former wearer's slot first keeps the piece on one hero; if that is the same
    // hero, the slot is simply filled again.
    if (const auto former = wearerOf(call.player(), piece.owned->id, piece.slot()))
        former->set(slotField(piece.slot()), QString(""));
    hero.set(slotField(piece.slot()), piece.owned->id);
}

void sale(Call& call) {
    const Values keys = call.argument(0).items();
    call.require(!keys.empty());
    for (const Value& key : keys) {
        const Piece piece = giveUp(call, key.text());
        call.require(piece.stage() == 0, "已熔炼");
        call.give("attruse_m1", piece.record->sale * piece.level());
    }
}

void decompose(Call& call) {
    const Piece piece = giveUp(call, call.text(0));
    call.give("itempiece_" + piece.record->uuid, 5 + piece.stage());
}

double priceOfNextLevel(const Call& call, const Piece& piece) {
    const auto& rows = call.find<ExpConfigVO>("expconfig_equip")->exps;
    // Each row covers five levels, so level 12 uses row 2; levels past the table keep the last
    // row's price.
    const int base = toInt(rows[std::min(piece.level() / 5, rows.size() - 1)]->exp);
    return std::ceil(base * piece.record->quality->rate * piece.record->type->rate);
}

/// One level, with luck two for the price of one; "quick" buys up to ten.
void qualify(Call& call) {
    const Piece piece = pieceOf(call, call.text(0));
    const bool quick = call.text(1) == u"quick";
    const int before = piece.level(), top = 2 * toInt(call.player().level);
    const auto affordable = [&] { return call.count("attruse_m1") >= priceOfNextLevel(call, piece); };
    call.require(before < top, "主公等级");
    call.require(affordable(), "铜钱不足");
    // The price is worked out again for each level, and quick stops early when the copper or the
    // cap runs out.
    while (piece.level() < std::min(top, before + (quick ? 10 : 1)) && affordable()) {
        call.pay("attruse_m1", priceOfNextLevel(call, piece));
        ++piece.owned->amount;
    }
    // The free level has a 20 in 100 chance, and the cap holds for it too.
    if (!quick && piece.level() < top && call.realm.random.below(100) < 20)
        ++piece.owned->amount;
    call.result(piece.level() - before);
}

void upgrade(Call& call) {
    const Piece piece = pieceOf(call, call.text(0));
    // No record for the next stage means that the piece is already at the top.
    const auto next = call.db.get<EquipStageVO>("equipstage_" + QString::number(piece.stage() + 1));
    call.require(next, "不能再熔炼");
    call.require(call.count(next->material->id) >= next->materialamount, "熔炼材料不足");
    call.pay(next->material->id, next->materialamount);
    int spent = 0;
    const Values fragments = call.argument(1).items();
    for (const Value& entry : fragments) {
        const auto fragment = call.find<ItemPieceVO>(entry["item"].text());
        call.require(call.find<EquipVO>("equip_" + fragment->uuid)->type == piece.record->type);
        call.pay(fragment->id, entry["amount"].toInt());
        spent += entry["amount"].toInt();
    }
    call.require(spent >= next->pieceamount, "碎片不足");
    // Adds a stage and keeps the level: 1037 becomes 2037.
    piece.owned->amount += oneStage;
}

const Module equip("equip", {.calls = {{"ship", ship},
                                       {"shipall", shipall},
                                       {"sale", sale},
                                       {"decompose", decompose},
                                       {"qualify", qualify},
                                       {"upgrade", upgrade}}});

} // namespace
} // namespace sandbox
