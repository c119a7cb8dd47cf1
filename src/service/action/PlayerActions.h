/*
 * Offers the calls around the account and the player's dealings with others: login, character
 * creation, chat, settings, friends, messages, reports, feedback and commands. Each method turns
 * its parameters into wire arguments and gives them to `Facade::request`, which adds module and
 * action in front. Answers come back through the callbacks, and nothing such as the token or the
 * settings is stored here. Chat and ping are the two calls that ask for no busy cover.
 */
#pragma once

#include "service/action/Facade.h"

class PassportAction : Facade {
public:
    explicit PassportAction(RtmfpConnection& connection) : Facade(connection, "passport") {}

    void login(const QString& token, OnAnswer success = {}, OnError error = {}) {
        // The only argument is the token; a null `QString` would go as an empty text, not as null.
        request("login", {token}, success, error);
    }
};

class PlayerAction : Facade {
public:
    explicit PlayerAction(RtmfpConnection& connection) : Facade(connection, "player") {}

    void buyaction(const QString& vipaction, OnAnswer success = {}, OnError error = {}) {
        request("buyaction", {vipaction}, success, error);
    }
    void chargereward(const QString& rewardid, OnAnswer success = {}, OnError error = {}) {
        request("chargereward", {rewardid}, success, error);
    }
    void chat(const QString& channel, const QString& content, OnAnswer success = {}, OnError error = {}) {
        // Uncovered, so the player can go on while a line of chat is on its way.
        request("chat", {channel, content}, success, error, Mode::Uncovered);
    }
    void create(const QString& hid, const QString& name, OnAnswer success = {}, OnError error = {}) {
        // `hid` comes before the name; both are texts, so the compiler does not notice a swap.
        request("create", {hid, name}, success, error);
    }
    void endtask(OnAnswer success = {}, OnError error = {}) { request("endtask", {}, success, error); }
    void monthlycharge(const QString& cardid, OnAnswer success = {}, OnError error = {}) {
        request("monthlycharge", {cardid}, success, error);
    }
    // With the default mode each ping would raise the busy cover until its answer.
    void ping(OnAnswer success = {}, OnError error = {}) { request("ping", {}, success, error, Mode::Uncovered); }
};

class SettingAction : Facade {
public:
    explicit SettingAction(RtmfpConnection& connection) : Facade(connection, "setting") {}

    void save(const QString& userconfig, OnAnswer success = {}, OnError error = {}) {
        // The settings go as one text, which the caller has to put together first.
        request("save", {userconfig}, success, error);
    }
};

class FriendAction : Facade {
public:
    explicit FriendAction(RtmfpConnection& connection) : Facade(connection, "friend") {}

    void add(const QString& friendid, OnAnswer success = {}, OnError error = {}) {
        request("add", {friendid}, success, error);
    }
    void query(const QString& name, OnAnswer success = {}, OnError error = {}) {
        // Takes a name where `add` and `remove` take an id; both are texts, so mixing them up
        // compiles.
        request("query", {name}, success, error);
    }
    void remove(const QString& friendid, OnAnswer success = {}, OnError error = {}) {
        request("remove", {friendid}, success, error);
    }
};

class MessageAction : Facade {
public:
    explicit MessageAction(RtmfpConnection& connection) : Facade(connection, "message") {}

    void del(const QString& friendid, OnAnswer success = {}, OnError error = {}) {
        // Keyed by the friend, not by a message: there is no way here to name a single one.
        request("del", {friendid}, success, error);
    }
    void send(const QString& friendid, const QString& content, OnAnswer success = {}, OnError error = {}) {
        request("send", {friendid, content}, success, error);
    }
};

class ReportAction : Facade {
public:
    explicit ReportAction(RtmfpConnection& connection) : Facade(connection, "report") {}

    void view(const QString& reportid, OnAnswer success = {}, OnError error = {}) {
        request("view", {reportid}, success, error);
    }
};

class IssueAction : Facade {
public:
    explicit IssueAction(RtmfpConnection& connection) : Facade(connection, "issue") {}

    /// Sends the contact form.
    void contract(const QString& qq, const QString& phone, OnAnswer success = {}, OnError error = {}) {
        // A field left blank still goes, as an empty text and not as null, because `orNull` is not
        // used here.
        request("contract", {qq, phone}, success, error);
    }
    void feedback(const QString& issuetype, const QString& version, const QString& content, OnAnswer success = {},
                  OnError error = {}) {
        request("feedback", {issuetype, version, content}, success, error);
    }
};

class CommandAction : Facade {
public:
    explicit CommandAction(RtmfpConnection& connection) : Facade(connection, "command") {}

    void add(const QString& itemid, int amount, OnAnswer success = {}, OnError error = {}) {
        request("add", {itemid, amount}, success, error);
    }
    void addscore(OnAnswer success = {}, OnError error = {}) { request("addscore", {}, success, error); }
    void notify(const QString& content, OnAnswer success = {}, OnError error = {}) {
        request("notify", {content}, success, error);
    }
    void push(const QString& pushid, const QString& first = {}, const QString& second = {}, OnAnswer success = {},
              OnError error = {}) {
        // Blank texts become null without moving the others: with only `second` given as "x" the
        // arguments are pushid, null, "x".
        request("push", {pushid, orNull(first), orNull(second)}, success, error);
    }
    void pve(const QString& guardid, OnAnswer success = {}, OnError error = {}) {
        request("pve", {guardid}, success, error);
    }
    void pvp(const QString& pid, OnAnswer success = {}, OnError error = {}) { request("pvp", {pid}, success, error); }
    void resetall(int day, OnAnswer success = {}, OnError error = {}) { request("resetall", {day}, success, error); }
    void resetme(OnAnswer success = {}, OnError error = {}) { request("resetme", {}, success, error); }
};
