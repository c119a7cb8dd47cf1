/*
 * Fills the form from the SDK's account, sends what was typed to the portal and, on success,
 * closes and raises the login event.
 */
#include "plugin/gateway/LoginView.h"

#include "game/Game.h"
#include "plugin/sdk/ISDK.h"

LoginView::LoginView() {
    _btnStart.onClick = [this] { onBtnLogin(); };
}

void LoginView::init() {
    _tfUser.setText(App::sdk->userId());
    _tfPass.setText(App::sdk->userToken());
    _tfError.setText({});
    _btnStart.setDisabled(false);
    open();
}

void LoginView::onBtnLogin() {
    App::sdk->setUserId(_tfUser.text());
    App::sdk->setUserToken(_tfPass.text());
    // The button stays off while the request runs, and comes back only with a failed answer or the
    // next init().
    _btnStart.setDisabled(true);
    portal.request("login", {{"username", _tfUser.text()}, {"password", _tfPass.text()}},
                   [this](const PortalAnswer& answer) { onLoginComplete(answer); });
}

void LoginView::onLoginComplete(const PortalAnswer& answer) {
    if (answer.succeeded) {
        close();
        App::events->dispatch(SDKEvent::USER_LOGIN_COMPLETE);
        return;
    }
    _btnStart.setDisabled(false);
    // An empty body means the request failed and an unreadable one was no JSON object; otherwise
    // the portal's own refusal is shown.
    _tfError.setText(answer.body.isEmpty() ? "服务器连接失败，请检查网络"
                     : !answer.readable    ? "服务器返回格式错误，请检查网络"
                                           : answer.content.text());
}
