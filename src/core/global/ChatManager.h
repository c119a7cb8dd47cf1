#pragma once

#include "base/Value.h"
#include "db/RecordTypes.h"

/// The chat lines and tournament messages since the last entry into a server, oldest first.
class ChatManager {
public:
    /// False while the chat screen is open.
    bool messageType = true;

    void init();
    /// Keeps a copy, because a later line with the same id is merged into the record.
    void add(const Ref<ChatMessageVO>& value);
    void addQual(const QString& text);

    const Records<ChatMessageVO>& getList() const { return chat; }
    const Texts& getQualList() const { return tournament; }

private:
    Records<ChatMessageVO> chat;
    Texts tournament;
};
