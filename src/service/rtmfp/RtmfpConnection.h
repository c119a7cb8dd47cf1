#pragma once

#include "rtmp/Client.h"
#include "service/rtmfp/RtmfpResponder.h"

#include <QTimer>

/// The link to the game gateway, for one entry into a server. It neither retries nor times out.
class RtmfpConnection {
public:
    RtmfpConnection();

    void connect(const QString& server, const Texts& param = {});
    /// Reports nothing; the calls that are still unanswered never complete.
    void disconnect();
    bool isConnected() const { return connection.connected(); }

    /// `params` is module, action, arguments. `disable` asks for the busy cover until the answer.
    void call(Values params, OnAnswer result = {}, OnError fault = {}, bool disable = true);
    /// A call whose answer the gateway sends later, under the call's number.
    void rpccall(Values params, OnAnswer result = {}, OnError fault = {}, bool disable = true);

    Signal<> connected;
    /// Every status code but success.
    Signal<const QString&> status;
    /// The link failed, was rejected or was closed by the other side; and again after each call made since.
    Signal<> lost;
    /// A fault that no caller took: an error record, an object with a `description`, or anything else.
    Signal<const Value&> error;
    /// Shows or lifts the busy cover.
    Signal<bool> showdisabled;
    /// An answer that is no error, before its caller gets it.
    Signal<const Value&> updatecache;

    /// A push: its name, then its data.
    Signal<const Values&> action;
    Signal<const QString&> debug;
    Signal<const Value&> autocase;
    Signal<const QString&> disconnected;

private:
    void send(Values params, bool disable, rtmp::Client::Answer onResult, rtmp::Client::Answer onFault);
    void onStatus(const QString& code);
    void onInvoked(const QString& method, const Values& arguments);
    void rpcback(const Value& number, const Value& answer);

    rtmp::Client connection;
    /// The deferred calls that wait, by number.
    std::map<int, RtmfpResponder> arrResp;
    bool closed = false;
    QTimer reminder;
    Lifetime open;
};
