/*
 * Offers the calls of the game's modes, from battles and adventures to the ladder, the world boss
 * and worship. Each façade hands its module name to `Facade` once; a method adds the action and
 * its arguments, and `Facade::request` sends them. No progress is tracked here: the caller learns
 * the state of a battle or run from the answers, and calls go out in whatever order they are made.
 * The two adventure calls work without the busy cover, all the others ask for it.
 */
#pragma once

#include "service/action/Facade.h"

class BattleAction : Facade {
public:
    explicit BattleAction(RtmfpConnection& connection) : Facade(connection, "battle") {}

    /// Resets the day's attempts.
    void buy(const QString& battleid, OnAnswer success = {}, OnError error = {}) {
        request("buy", {battleid}, success, error);
    }
    /// `pos` is the star reward's number, from 1.
    void draw(const QString& warid, const QString& pos, OnAnswer success = {}, OnError error = {}) {
        // `pos` is a text here, so the first star reward goes as "1", unlike the numeric `pos` of
        // `PieceAction::execute`.
        request("draw", {warid, pos}, success, error);
    }
    void execute(const QString& battleid, OnAnswer success = {}, OnError error = {}) {
        request("execute", {battleid}, success, error);
    }
    void rank(const QString& warid, OnAnswer success = {}, OnError error = {}) {
        request("rank", {warid}, success, error);
    }
    void sweep(const QString& battleid, OnAnswer success = {}, OnError error = {}) {
        request("sweep", {battleid}, success, error);
    }
};

class AdventureAction : Facade {
public:
    explicit AdventureAction(RtmfpConnection& connection) : Facade(connection, "adventure") {}

    void start(const QString& adventureid, OnAnswer success = {}, OnError error = {}) {
        // Uncovered, so no busy cover goes up over the game while the server answers.
        request("start", {adventureid}, success, error, Mode::Uncovered);
    }
    /// 1 when the game was completed, else 0.
    void stop(int complete, OnAnswer success = {}, OnError error = {}) {
        // Sent as the number 1 or 0 and not as a boolean; a bool passed in is converted on the
        // way. Pairing each stop with a start is up to the caller.
        request("stop", {complete}, success, error, Mode::Uncovered);
    }
};

class BloodyAction : Facade {
public:
    explicit BloodyAction(RtmfpConnection& connection) : Facade(connection, "bloody") {}

    void battle(const QString& difficulty, OnAnswer success = {}, OnError error = {}) {
        request("battle", {difficulty}, success, error);
    }
    void draw(OnAnswer success = {}, OnError error = {}) { request("draw", {}, success, error); }
    void enhance(const QString& enhance, OnAnswer success = {}, OnError error = {}) {
        // Inside the body `enhance` means the parameter, not the method; the quoted text is the
        // action.
        request("enhance", {enhance}, success, error);
    }
    void firstenhance(const QString& attrhero, OnAnswer success = {}, OnError error = {}) {
        request("firstenhance", {attrhero}, success, error);
    }
    /// Continues from the run stored the day before.
    void jump(OnAnswer success = {}, OnError error = {}) { request("jump", {}, success, error); }
    /// Leaves the run.
    void reset(OnAnswer success = {}, OnError error = {}) { request("reset", {}, success, error); }
    // Like `jump` and `reset` it names no run, so a caller cannot pick one.
    void start(OnAnswer success = {}, OnError error = {}) { request("start", {}, success, error); }
};

class ChallengeAction : Facade {
public:
    explicit ChallengeAction(RtmfpConnection& connection) : Facade(connection, "challenge") {}

    void attack(const QString& seatid, OnAnswer success = {}, OnError error = {}) {
        request("attack", {seatid}, success, error);
    }
    // The same action exists for the ladder and the world boss; the module name alone tells them
    // apart on the wire.
    void clearcd(OnAnswer success = {}, OnError error = {}) { request("clearcd", {}, success, error); }
};

class LadderAction : Facade {
public:
    explicit LadderAction(RtmfpConnection& connection) : Facade(connection, "ladder") {}

    /// Claims the reward of yesterday's rank.
    void accept(OnAnswer success = {}, OnError error = {}) { request("accept", {}, success, error); }
    void clearcd(OnAnswer success = {}, OnError error = {}) { request("clearcd", {}, success, error); }
    void exchange(const QString& shopid, OnAnswer success = {}, OnError error = {}) {
        request("exchange", {shopid}, success, error);
    }
    void execute(int ladderrank, OnAnswer success = {}, OnError error = {}) {
        // Takes a rank as a number, whereas `ChallengeAction::attack` takes a seat id as text.
        request("execute", {ladderrank}, success, error);
    }
    void list(OnAnswer success = {}, OnError error = {}) { request("list", {}, success, error); }
    // Not `list` with a count: it is an action of its own, without arguments.
    void list10(OnAnswer success = {}, OnError error = {}) { request("list10", {}, success, error); }
    void reward(const QString& rewardid, OnAnswer success = {}, OnError error = {}) {
        request("reward", {rewardid}, success, error);
    }
};

class QualifierAction : Facade {
public:
    explicit QualifierAction(RtmfpConnection& connection) : Facade(connection, "qualifier") {}

    void enhance(const QString& enhanceid, OnAnswer success = {}, OnError error = {}) {
        request("enhance", {enhanceid}, success, error);
    }
    void enroll(OnAnswer success = {}, OnError error = {}) { request("enroll", {}, success, error); }
    void exchange(const QString& shopid, OnAnswer success = {}, OnError error = {}) {
        request("exchange", {shopid}, success, error);
    }
};

class WorldbossAction : Facade {
public:
    explicit WorldbossAction(RtmfpConnection& connection) : Facade(connection, "worldboss") {}

    void attack(OnAnswer success = {}, OnError error = {}) { request("attack", {}, success, error); }
    // `rate` goes out as a whole number; a fraction is cut off before the call, so 1.5 would be
    // sent as 1.
    void cast(int rate, OnAnswer success = {}, OnError error = {}) { request("cast", {rate}, success, error); }
    void clearcd(OnAnswer success = {}, OnError error = {}) { request("clearcd", {}, success, error); }
};

class WorshipAction : Facade {
public:
    explicit WorshipAction(RtmfpConnection& connection) : Facade(connection, "worship") {}

    void activity(const QString& rewardid, OnAnswer success = {}, OnError error = {}) {
        // The only worship call with an argument: it names the reward.
        request("activity", {rewardid}, success, error);
    }
    void boss(OnAnswer success = {}, OnError error = {}) { request("boss", {}, success, error); }
    void member(OnAnswer success = {}, OnError error = {}) { request("member", {}, success, error); }
};
