#include "plugin/sdk/Portal.h"

#include "assets/Loader.h"
#include "base/Address.h"
#include "game/Game.h"
#include "plugin/sdk/SDKEvent.h"
#include "ui/Markup.h"

#include <QUrl>

namespace {

PortalAnswer readAnswer(const QString& body) {
    const Value json = Value::fromJson(body).value_or(Value());
    return {body, json.isObject(), looselyEqual(json["code"], 0), json["content"]};
}

} // namespace

void Portal::request(const QString& action, const Query& pairs, std::function<void(const PortalAnswer&)> done) {
    QString query = "action=" + action + "&gid=" + QUrl::toPercentEncoding(Config::gameId);
    for (const auto& [key, value] : pairs)
        query += "&" + key + "=" + QUrl::toPercentEncoding(value);
    query += "&r=" + toText(App::random->next());
    // The portal's address may carry a query of its own, to which ours is added.
    QString address = withQuery(Config::portal, query);

    pending.end();
    // Without a portal the query would be taken for a file, and the log names files that are missing.
    if (!Config::portal.contains(u':'))
        address = "none:";
    App::loader->loadText(address, {pending, [done](const auto& body) { done(readAnswer(body.value_or(""))); }},
                          {.cache = false});
    for (const char* event : {SDKEvent::USER_LOGOUT_COMPLETE, SDKEvent::USER_RESELECT_SERVER})
        App::events->add(event, pending, [this] { pending.end(); });
}

void Portal::enter(const QString& action, const Query& pairs, Callback<> logOut) {
    request(action, pairs, [logOut](const PortalAnswer& answer) {
        if (answer.succeeded && answer.content.isObject())
            return App::events->dispatch(SDKEvent::SERVER_ENTER_COMPLETE, answer.content);
        const QString reason = answer.readable && !answer.succeeded ? answer.content.text() : answer.body;
        App::dialog->alert("服务器登录失败: " + escapeMarkup(reason), logOut);
    });
}
