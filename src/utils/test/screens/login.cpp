/*
 * Enters the gateway's screens; the table is filled before Test adds the Gateway, so they are
 * known when it starts.
 */
#include "plugin/gateway/ArmySelectView.h"
#include "plugin/gateway/CreateUserView.h"
#include "plugin/gateway/LoadingView.h"
#include "plugin/gateway/LoginView.h"
#include "plugin/gateway/NoticeView.h"
#include "plugin/gateway/SelectServerView.h"
#include "plugin/gateway/ServerView.h"
#include "utils/test/Screens.h"

void screens::addLogin(PanelTable& table) {
    table.add<LoadingView, LoginView, ServerView, SelectServerView, NoticeView, ArmySelectView, CreateUserView>();
}
