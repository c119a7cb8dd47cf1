#pragma once

#include "db/Records.h"

/// Somebody the player can write to.
struct Contact {
    QString id;
    QString name;
    /// Nothing for a stranger.
    Ref<PassportVO> record;
};

CheckedList<Contact> friendsOf(const PassportVO& player);
/// Those who are in the player's mail but not among the friends.
CheckedList<Contact> strangersOf(const PassportVO& player);

/// The mail exchanged with another player as plain text, oldest first; empty when there is none.
QString conversationText(const PassportVO& player, const QString& otherId);
