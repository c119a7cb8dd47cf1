/*
 * Sorts each answer into success or fault and tells the caller, the connection's signals and the
 * busy cover. An answer that is an error record or has an `errorcode` entry passes from
 * `resultHandler` to `faultHandler`; a fault that the caller cannot take ends in `onCallError`.
 */
#include "service/rtmfp/RtmfpResponder.h"

#include "App.h"
#include "cache/vo/Notices.h"
#include "core/global/MyLogManager.h"
#include "service/rtmfp/RtmfpConnection.h"
#include "utils/ParamUtil.h"

RtmfpResponder::RtmfpResponder(RtmfpConnection& connection, Lifetime::Token open, OnAnswer result, OnError error,
                               bool disable)
    : connection(&connection), open(std::move(open)), result(std::move(result)), error(std::move(error)),
      isDisable(disable) {}

void RtmfpResponder::resultHandler(const Value& answer) const {
    if (Config::dev != 0)
        App::log->info("[RPC]" + ParamUtil::toString(answer));
    if (answer.as<ErrorCodeVO>())
        return faultHandler(answer);
    if (answer.entries().contains("errorcode"))
        return faultHandler(answer["errorcode"]);
    // Lifted before the callback, which may make a new covered call.
    if (isDisable)
        connection->showdisabled(false);
    if (open)
        connection->updatecache(answer);
    // Tested again because an `updatecache` listener may have disconnected.
    if (open)
        result(answer);
}

void RtmfpResponder::faultHandler(const Value& fault) const {
    const auto record = fault.as<ErrorCodeVO>();
    // When the caller's screen has gone, the player should still hear of the refusal.
    if (!record || !error.alive())
        return onCallError(fault);
    if (isDisable)
        connection->showdisabled(false);
    if (open)
        error(record);
}

void RtmfpResponder::onCallError(const Value& fault) const {
    // Lifted even for an uncovered call, as `isDisable` is not consulted here.
    connection->showdisabled(false);
    if (open)
        connection->error(fault);
}
