/*
 * Opens the VIP list for different combinations of the player's VIP rank and m3 amount.
 */
#include "routes/info.h"
#include "gallery/Scenes.h"

namespace {

const Scenes info{
    {"VipListView", [](Client& game) { game.open<VipListView>(); }},
    {"VipListView-byLevel",
     [](Client& game) {
         // Changes the shared vip_1 record itself and not the player, so it must happen before the
         // list is built from it.
         App::db->get<VipVO>("vip_1")->m2 = 0;
         App::db->get<VipVO>("vip_1")->level = 70;
         game.edit([](sandbox::Turn& turn) { turn.player().vip = turn.player().m3 = 0; });
         game.open<VipListView>();
     }},
    {"VipListView-bought",
     [](Client& game) {
         game.edit([](sandbox::Turn& turn) { turn.player().vip = 1, turn.player().m3 = 120; });
         game.open<VipListView>();
     }},
};

} // namespace
