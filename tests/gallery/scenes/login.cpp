#include "routes/login.h"
#include "gallery/Scenes.h"

namespace {

void toLogin(Client& game) {
    game.launch();
    game.ui.tap("SplashScreen");
    game.ui.rest();
}

void toServers(Client& game) {
    toLogin(game);
    game.ui.tap("LoginView._btnStart");
    game.ui.advance(1200);
}

const Scenes login{
    {"LoadingView",
     [](Client& game) {
         game.launch();
         game.ui.rest();
     },
     true},
    {"LoginView", toLogin, true},
    {"ServerView", toServers, true},
    {"SelectServerView",
     [](Client& game) {
         toServers(game);
         game.ui.tap("ServerView._btnSelect");
         game.ui.rest();
     },
     true},
    {"NoticeView",
     [](Client& game) {
         game.server.portal().broadcast = "<p><font color='#ffd66b' size='28'>新服「赤壁鏖兵」火热开启</font></p>"
                                          "<p>各位主公：</p><p>开服七日，每日登录皆有厚礼相赠。</p>";
         toServers(game);
     },
     true},
    {"CreateUserView",
     [](Client& game) {
         game.open<ArmySelectView>();
         game.ui.tap("ArmySelectView._btnGet");
         game.ui.rest();
     }},
    {"DebugPanelView",
     [](Client& game) {
         game.services.stage->parameters.emplace_back("dev", "1");
         game.enterGrown();
         game.ui.tap("DebugPanelView._btnLog");
         game.ui.tap("DebugPanelView._cbClass");
         game.ui.rest();
     },
     true},
};

} // namespace
