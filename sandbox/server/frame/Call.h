#pragma once

#include "server/frame/Turn.h"

namespace sandbox {

struct Request {
    /// Module and action: "hero.buy".
    QString name;
    /// Without the number of a deferred call.
    Values arguments;
};

/// A turn that answers a request.
class Call : public Turn {
public:
    Call(Realm& realm, Role& role, const Request& request) : Turn(realm, role), request(request) {}

    const Request& request;
    /// Goes out beside the roots that changed.
    const Value answer = Value::object();
    /// Goes out in place of the answer, for a call that only looks things up.
    std::optional<Values> bareList;

    Value argument(int index) const { return request.arguments.value(index); }
    /// Empty for null.
    QString text(int index) const { return argument(index).text(); }
    int integer(int index) const { return argument(index).toInt(); }
    /// The static record that an argument names, or a refusal.
    template <class T>
    Ref<T> record(int index) const {
        return find<T>(text(index));
    }

    void result(const Value& value) const { answer.set("result", value); }
    /// Answers with a root ("training") under a new id.
    void answerRoot(const QString& name, const Ref<CacheBase>& record) const {
        record->id = realm.newId();
        answer.set(name, record);
    }
};

} // namespace sandbox
