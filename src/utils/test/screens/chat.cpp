/*
 * Enters the chat feature's single screen into the table.
 */
#include "game/gamefront/chat/ChatInfoView.h"
#include "utils/test/Screens.h"

void screens::addChat(PanelTable& table) {
    table.add<ChatInfoView>();
}
