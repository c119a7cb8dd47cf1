/*
 * Keeps chat lines as copied records and tournament messages as plain texts; adding one of the
 * latter also raises an event.
 */
#include "core/global/ChatManager.h"

#include "App.h"
#include "cache/event/CacheEvents.h"
#include "core/events/EventManager.h"
#include "db/Records.h"

void ChatManager::init() {
    chat = {};
    tournament = {};
}

void ChatManager::add(const Ref<ChatMessageVO>& value) {
    const auto copy = Ref<ChatMessageVO>::make();
    for (const Field& field : ChatMessageVO::staticType().fields)
        field.set(*copy, field.get(*value));
    chat.push_back(copy);
}

void ChatManager::addQual(const QString& text) {
    if (text.isEmpty())
        return;
    // The text is stored first, so that a listener finds it in getQualList().
    tournament.push_back(text);
    App::events->dispatch(ChatMessageEvent::FROM_UPDATE);
}
