/*
 * Shows the front view in its plain state, with the extra menu open, and for a new player who taps
 * a locked button.
 */
#include "routes/index.h"
#include "gallery/Scenes.h"

namespace {

const Scenes front{
    {"GameFrontView", [](Client& game) { game.open<GameFrontView>(); }},
    {"GameFrontView-more",
     [](Client& game) {
         // No view is opened here, so the scene relies on the client already standing on the front
         // view.
         game.ui.tap("GameFrontView._mcMenu._btnMore");
         game.ui.rest();
     }},
    {"GameFrontView-locked",
     [](Client& game) {
         game.edit([](sandbox::Turn& turn) {
             turn.player().level = 5;
             turn.player().m3 = turn.player().vip = turn.player().exp = 0;
             turn.player().m1 = 12345;
         });
         game.open<GameFrontView>();
         game.ui.tap("GameFrontView._mcMenu._btnbag");
         game.ui.rest();
     }},
};

} // namespace
