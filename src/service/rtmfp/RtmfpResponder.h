#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"
#include "db/RecordTypes.h"

class RtmfpConnection;

/// Gets the whole answer, after its delta has been merged and the change events delivered.
using OnAnswer = Callback<const Value&>;
/// Gets an error record in place of the global handler.
using OnError = Callback<const Ref<ErrorCodeVO>&>;

/// Routes the answer of one call.
class RtmfpResponder {
public:
    /// `open` ends when the connection is disconnected or destroyed, which any listener may bring about.
    RtmfpResponder(RtmfpConnection& connection, Lifetime::Token open, OnAnswer result, OnError error, bool disable);

    int id() const { return intId; }

    void resultHandler(const Value& answer) const;
    void faultHandler(const Value& fault) const;
    /// The global path.
    void onCallError(const Value& fault) const;

private:
    /// Never reset, so that a late answer cannot meet a newer call of the same number.
    static inline int RESPONDER_ID = 0;

    RtmfpConnection* connection;
    Lifetime::Token open;
    OnAnswer result;
    OnError error;
    bool isDisable;
    int intId = ++RESPONDER_ID;
};
