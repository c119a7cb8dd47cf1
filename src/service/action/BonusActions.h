/*
 * Offers the reward and event calls of four server modules as typed methods. Each method puts its
 * arguments in wire order and passes them to `Facade::request` under an action name equal to its
 * own, so renaming a method must leave the string as it is. Nothing is kept between calls, and the
 * outcome arrives through `success` or `error`. All but the gift code use the default mode, which
 * asks for the busy cover until the answer.
 */
#pragma once

#include "service/action/Facade.h"

class CelebrationAction : Facade {
public:
    // `Facade` keeps the module name as a bare pointer, so the text must outlive the façade, as a
    // literal does.
    explicit CelebrationAction(RtmfpConnection& connection) : Facade(connection, "celebration") {}

    /// Redeems a gift code.
    void agentgift(const QString& cdkey, OnAnswer success = {}, OnError error = {}) {
        // The gateway answers this one later by a push, so it goes through `rpccall`, which puts
        // the call's number before the code: agentgift, 7, code for call number 7.
        request("agentgift", {cdkey}, success, error, Mode::Deferred);
    }
    void buyfinance(const QString& itemid, const QString& celeid, OnAnswer success = {}, OnError error = {}) {
        request("buyfinance", {itemid, celeid}, success, error);
    }
    void compensate(const QString& celeid, OnAnswer success = {}, OnError error = {}) {
        request("compensate", {celeid}, success, error);
    }
    void dailylogin(const QString& celeid, int day, OnAnswer success = {}, OnError error = {}) {
        request("dailylogin", {celeid, day}, success, error);
    }
    void dailysupply(const QString& celeid, int day, OnAnswer success = {}, OnError error = {}) {
        request("dailysupply", {celeid, day}, success, error);
    }
    void monthlycard(const QString& celeid, OnAnswer success = {}, OnError error = {}) {
        request("monthlycard", {celeid}, success, error);
    }
    void rank(const QString& celetype, OnAnswer success = {}, OnError error = {}) {
        request("rank", {celetype}, success, error);
    }
    /// Claims one tier.
    void stat(const QString& celeid, int level, OnAnswer success = {}, OnError error = {}) {
        request("stat", {celeid, level}, success, error);
    }
    void testsupply(const QString& celeid, OnAnswer success = {}, OnError error = {}) {
        request("testsupply", {celeid}, success, error);
    }
};

class FestivityAction : Facade {
public:
    explicit FestivityAction(RtmfpConnection& connection) : Facade(connection, "festivity") {}

    void archive(const QString& archiveid, const QString& selection = {}, OnAnswer success = {}, OnError error = {}) {
        // A left-out `selection` goes as null and keeps its place, so the server gets two
        // arguments either way.
        request("archive", {archiveid, orNull(selection)}, success, error);
    }
    /// `selection` is the index of the chosen reward, where there is a choice.
    void draw(const QString& festivityid, const QString& selection = {}, OnAnswer success = {}, OnError error = {}) {
        // The index is passed as text: choice 2 goes as "2", and an empty text becomes null.
        request("draw", {festivityid, orNull(selection)}, success, error);
    }
};

class StickAction : Facade {
public:
    explicit StickAction(RtmfpConnection& connection) : Facade(connection, "stick") {}

    void buy(const QString& stickid, OnAnswer success = {}, OnError error = {}) {
        request("buy", {stickid}, success, error);
    }
    /// Attends the banquet.
    void callback(OnAnswer success = {}, OnError error = {}) { request("callback", {}, success, error); }
    /// `pos` counts from 1.
    void cdkey(int pos, OnAnswer success = {}, OnError error = {}) { request("cdkey", {pos}, success, error); }
    void consume(const QString& tierid, OnAnswer success = {}, OnError error = {}) {
        request("consume", {tierid}, success, error);
    }
    void daily(OnAnswer success = {}, OnError error = {}) { request("daily", {}, success, error); }
    void homework(int tier, OnAnswer success = {}, OnError error = {}) { request("homework", {tier}, success, error); }
    /// `pos` counts from 1.
    void level(const QString& stickid, int pos, OnAnswer success = {}, OnError error = {}) {
        // A caller that counts rows from 0 has to add one: the first row is sent as 1.
        request("level", {stickid, pos}, success, error);
    }
    void loginsign(OnAnswer success = {}, OnError error = {}) { request("loginsign", {}, success, error); }
    /// The numbers, joined by ":".
    void lottery(const QString& value, OnAnswer success = {}, OnError error = {}) {
        // The text goes out unsplit as one argument, so 4, 8 and 15 must already be "4:8:15" here.
        request("lottery", {value}, success, error);
    }
    void online(OnAnswer success = {}, OnError error = {}) { request("online", {}, success, error); }
    void shake(int times, OnAnswer success = {}, OnError error = {}) { request("shake", {times}, success, error); }
    /// `isvip` is "vip", "hao", or nothing for the plain row.
    void signup(const QString& isvip = {}, OnAnswer success = {}, OnError error = {}) {
        // Null stands for the plain row; an empty text gives the same, since `orNull` tests for
        // empty and not only for null.
        request("signup", {orNull(isvip)}, success, error);
    }
    void supply(const QString& tierid, OnAnswer success = {}, OnError error = {}) {
        request("supply", {tierid}, success, error);
    }
    /// Five numbers in ascending order, joined by ":".
    void vote(const QString& value, OnAnswer success = {}, OnError error = {}) {
        // Nothing is sorted or counted here: a pick of 9, 2, 5, 1, 7 has to arrive as "1:2:5:7:9".
        request("vote", {value}, success, error);
    }
};

class InviteAction : Facade {
public:
    explicit InviteAction(RtmfpConnection& connection) : Facade(connection, "invite") {}

    void add(const QString& invitekey, OnAnswer success = {}, OnError error = {}) {
        request("add", {invitekey}, success, error);
    }
    void draw(const QString& inviteid, OnAnswer success = {}, OnError error = {}) {
        request("draw", {inviteid}, success, error);
    }
};
