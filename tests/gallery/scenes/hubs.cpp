#include "gallery/Scenes.h"
#include "routes/adventure.h"

namespace {

const Scenes hubs{
    {"ActivityView-locked",
     [](Client& game) {
         game.edit([](sandbox::Turn& turn) { turn.player().level = 15; });
         game.open<ActivityView>({.scroll = 650, .id = 3});
     }},
};

} // namespace
