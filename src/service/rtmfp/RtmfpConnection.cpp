/*
 * Carries calls to the gateway and brings back answers, faults and pushes. Direct calls leave
 * through `send` with a bound responder as their callback; deferred ones wait in `arrResp` under a
 * number until `onInvoked` gets the matching "rpcback". `closed` is set by `disconnect` or by a
 * link that ended, after which calls only start the reminder that raises `lost`. Subscriptions and
 * responders hang on `open`, so ending it silences them.
 */
#include "service/rtmfp/RtmfpConnection.h"

#include "base/Guard.h"
#include "db/DataBase.h"
#include "utils/ParamUtil.h"

#include <ranges>

RtmfpConnection::RtmfpConnection() : connection(DataBase::aliases()) {
    // No interval is set, so it fires on the next event-loop turn, once even if several calls
    // start it in one turn.
    reminder.setSingleShot(true);
    reminder.callOnTimeout([this] { guarded([this] { lost(); }); });
}

void RtmfpConnection::connect(const QString& server, const Texts& param) {
    Values arguments;
    for (const QString& text : param)
        arguments.push_back(ParamUtil::parseValue(text));
    closed = false;
    connection.statusChanged.connect(open, [this](const QString& code) { onStatus(code); });
    connection.invoked.connect(open, [this](const QString& method, const Values& given) { onInvoked(method, given); });
    connection.connect(server, arguments);
}

void RtmfpConnection::disconnect() {
    closed = true;
    // Ended before the link is closed, so that the closing is not reported as a loss.
    open.end();
    reminder.stop();
    arrResp.clear();
    connection.close();
}

void RtmfpConnection::call(Values params, OnAnswer result, OnError fault, bool disable) {
    const RtmfpResponder responder(*this, open.token(), std::move(result), std::move(fault), disable);
    send(std::move(params), disable, std::bind_front(&RtmfpResponder::resultHandler, responder),
         std::bind_front(&RtmfpResponder::faultHandler, responder));
}

void RtmfpConnection::rpccall(Values params, OnAnswer result, OnError fault, bool disable) {
    const RtmfpResponder responder(*this, open.token(), std::move(result), std::move(fault), disable);
    const int number = responder.id();
    if (!closed)
        arrResp.emplace(number, responder);

    // Call 7 with module m, action a and argument x becomes m, a, 7, x; `params` must hold at
    // least the first two.
    Values numbered{params[0], params[1], number};
    for (const Value& argument : params | std::views::drop(2))
        numbered.push_back(argument);
    // The immediate answer means nothing, but after a fault no other will come.
    send(std::move(numbered), disable, {}, [this, number](const Value& failure) {
        if (const auto waiting = arrResp.extract(number))
            waiting.mapped().onCallError(failure);
    });
}

void RtmfpConnection::send(Values params, bool disable, rtmp::Client::Answer onResult, rtmp::Client::Answer onFault) {
    // On a later turn, so that whatever the caller opens next does not close the alert.
    if (closed)
        return reminder.start();
    // The client takes the module apart from the rest, so it is read before it is removed; the
    // action stays first in the list.
    const QString module = params.front().text();
    params.removeAt(0);
    connection.call(module, params, std::move(onResult), std::move(onFault));
    if (disable)
        showdisabled(true);
}

void RtmfpConnection::onStatus(const QString& code) {
    if (code == rtmp::status::success)
        return connected();
    // A `status` listener may call `disconnect`; the token, taken beforehand, then stops `lost`.
    const Lifetime::Token stillOpen = open.token();
    const bool ended = code == rtmp::status::closed || code == rtmp::status::failed || code == rtmp::status::rejected;
    if (ended) {
        closed = true;
        // The waiting calls are dropped without a callback, so the cover they asked for has to be
        // lifted here.
        arrResp.clear();
        showdisabled(false);
    }
    if (stillOpen)
        status(code);
    if (stillOpen && ended)
        lost();
}

void RtmfpConnection::onInvoked(const QString& method, const Values& arguments) {
    if (!isConnected())
        return;
    if (method == u"callback") {
        action(arguments);
    } else if (method == u"rpcback") {
        rpcback(arguments.value(0), arguments.value(1));
    } else if (method == u"debug" && !arguments.empty()) {
        debug(arguments[0].toString() + u':' + Value::listOf(arguments | std::views::drop(1)).toString());
    } else if (method == u"execute") {
        autocase(arguments.value(0));
    } else if (method == u"close") {
        disconnected(ParamUtil::toString(Value::list(arguments)));
    }
}

void RtmfpConnection::rpcback(const Value& number, const Value& answer) {
    // A number that changes when made an int is dropped, so 7.5 cannot settle another call.
    if (!looselyEqual(number, number.toInt()))
        return;
    // Taken out before its handler runs: a repeated answer finds nothing, and the handler may
    // disconnect without destroying the responder in use.
    if (const auto waiting = arrResp.extract(number.toInt()))
        waiting.mapped().resultHandler(answer);
}
