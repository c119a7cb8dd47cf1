#include "routes/equip.h"
#include "gallery/Scenes.h"
#include "support/Gear.h"

namespace {

EquipSlotArgs weaponSlot(const Client& game) {
    return {0, stagedHero(game).id, stagedHero(game).equip1};
}

Scene card(const QString& name, const QString& equipId, double code) {
    return {name, [=](Client& game) { game.open<EquipInfoView>({App::db->get<EquipVO>(equipId), code}); }};
}

const Scenes equip{
    card("EquipInfoView", "equip_10", 2015),
    card("EquipInfoView-special", "equip_29", 5),
    {"EquipShipInfoView", [](Client& game) { game.open<EquipShipInfoView>(weaponSlot(game)); }},
    {"EquipShipInfoView-timed", [](Client& game) { game.open<EquipShipInfoView>({.equipId = "equip_33:1"}); }},
};

} // namespace
