/*
 * Sends the gift code that was typed in, unless it is empty, and shows whom to contact.
 */
#include "game/gamefront/bug/GiftInfoView.h"

#include "game/Game.h"

GiftInfoView::GiftInfoView() {
    _btnOk.onClick = [this] {
        if (!_tfKey.text().isEmpty())
            App::action->celebration.agentgift(_tfKey.text());
    };
}

void GiftInfoView::start() {
    _tfKey.setText({});
    // The contact from the configuration stands in when the server has none.
    _tfQQ.setText(serverContact().isEmpty() ? Config::customService : serverContact());
}

QString GiftInfoView::serverContact() {
    const auto info = App::db->server ? App::db->server->serverinfo : nullptr;
    return info ? info->customservice : QString();
}
