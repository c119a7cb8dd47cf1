#pragma once

#include "game/ui/plugin/gateway/LoginUI.h"
#include "plugin/sdk/Portal.h"
#include "routes/login.h"

/// Logs an account of the web portal in. It goes away only when that succeeds.
class LoginView : public LoginUI {
public:
    LoginView();
    void init();

private:
    void onBtnLogin();
    void onLoginComplete(const PortalAnswer& answer);

    Portal portal;
};
