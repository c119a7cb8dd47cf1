#pragma once

#include "game/ui/common/group/broadcast/BroadCastItemUI.h"

#include <map>

/// The band across the top that scrolls game tips and announcements, one at a time. It outlasts logins.
class BroadCastItem : public BroadCastItemUI {
public:
    BroadCastItem();

    /// At each login.
    void start();

private:
    /// The earlier kinds play first.
    enum class Priority { GameTip = 1, Server, Own, Other };

    struct Note {
        QString content;
        /// For a top-up announcement: names the bonus to claim.
        QString sender;
    };
    struct GameTip {
        QString text;
        /// Showings left; unset never runs out.
        double times;
    };

    void onAnnouncement();
    bool readGameTips();
    void showGameTip();
    void enqueue(Priority priority, Note note);
    void playNext();
    void offerBonus(const QString& sender);
    void claimBonus();

    /// Within a priority, in the order of arrival.
    std::multimap<Priority, Note> queue;
    bool scrolling = false;
    QString bonusSender;
    /// Ends with the offer, so that a late answer cannot withdraw the next one.
    Lifetime offer;
    CheckedList<GameTip> gameTips;
    double tipInterval = 0;
};
