/*
 * Walks the client from launch to the server choice and also covers the notice, user creation and
 * the debug panel. toServers() builds on toLogin(), so each later login scene repeats the earlier
 * steps.
 */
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

// The trailing true stands on the scenes that start the client themselves, through launch() or
// enterGrown(). CreateUserView goes without it and opens its view at once.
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
         // The notice text has to be in place before toServers() launches the client and goes
         // through the login.
         game.server.portal().broadcast =
             "<p><font color='#ffd66b' size='28'>新服「赤壁烽火」火热开启</font></p>"
             "<p>各位主公：</p><p>三区即将开放，群雄再聚江东。开服七日之内：</p>"
             "<p>一、每日登录，皆有元宝与名将魂魄相赠；</p><p>二、率先攻克战役者，留名急袭排行；</p>"
             "<p>三、每日两场盛宴，赴宴即可恢复体力。</p><p>愿主公旗开得胜，早定天下！</p>";
         toServers(game);
     },
     true},
    {"CreateUserView",
     [](Client& game) {
         game.open<ArmySelectView>();
         game.ui.tap("ArmySelectView._btnGet");
         game.ui.rest();
     }},
    {"DebugPanelView-folded",
     [](Client& game) {
         // The parameter is added before enterGrown(), so it is there when the client starts.
         game.services.stage->parameters.emplace_back("dev", "1");
         game.enterGrown();
     },
     true},
    {"DebugPanelView",
     [](Client& game) {
         game.services.stage->parameters.emplace_back("dev", "1");
         game.enterGrown();
         game.ui.tap("DebugPanelView._btnFold");
         game.ui.tap("DebugPanelView._btnLog");
         game.ui.tap("DebugPanelView._cbClass");
         game.ui.rest();
     },
     true},
};

} // namespace
