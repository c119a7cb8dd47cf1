/*
 * Shows the chat filled with sample messages and the three tabs of the friend view. Chat lines are
 * sent by the sandbox after the view has opened, so they arrive as they would from other players.
 */
#include "gallery/Scenes.h"
#include "routes/chat.h"
#include "routes/friend.h"

namespace {

void showTab(Client& game, int tab) {
    game.open<FriendInfoView>();
    game.ui.tap("FriendInfoView._mcTab." + QString::number(tab));
    game.ui.rest();
}

void showChat(Client& game) {
    game.open<ChatInfoView>();
    for (const char* words : {"今晚八点讨伐魔神，各位主公莫要迟到！", "赤壁那一关，带上周瑜和黄盖就好打了。",
                              "十连招募出了赵云，缘分终于凑齐了❤️",
                              "擂台第三席还空着，有胆的来战😀👍🏽"})
        game.edit([words](sandbox::Turn& turn) {
            // Takes a rival through the realm's own random source; only the name and VIP rank are
            // copied into the message.
            const auto& speaker = turn.realm.random.pick(turn.realm.rivals);
            const auto line = Ref<ChatMessageVO>::make();
            line->from = speaker->name;
            line->vip = speaker->vip;
            line->content = words;
            // Each message goes out in an edit of its own, in the order of the list.
            turn.broadcastRoot("chatmessage", line);
        });
}

const Scenes social{
    {"ChatInfoView", showChat},
    {"FriendInfoView", [](Client& game) { showTab(game, 0); }},
    {"FriendInfoView-strangers", [](Client& game) { showTab(game, 1); }},
    {"FriendInfoView-reports", [](Client& game) { showTab(game, 2); }},
};

} // namespace
