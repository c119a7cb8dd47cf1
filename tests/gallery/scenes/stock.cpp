/*
 * Shows the stock dialogs by calling the dialog manager directly, each with fixed text.
 */
#include "gallery/Scenes.h"

namespace {

std::function<void(Client&)> showing(std::function<void(PanelManager&, Callback<>)> show) {
    return [=](Client& game) {
        // The callback does nothing and is tied to the client's life; the tip entry ignores it.
        show(*App::dialog, {game.life, [] {}});
        game.ui.advance(500);
    };
}

const Scenes stock{
    {"AlertView", showing([](auto& dialog, auto ok) { dialog.alert("服务器连接已断开，请重新登录游戏", ok); })},
    {"ConfirmView", showing([](auto& dialog, auto ok) {
         dialog.confirm("是否花费 <font color='#ffd66b'>20</font> 元宝清除冷却时间？", ok);
     })},
    {"TipConfirmView", showing([](auto& dialog, auto) { dialog.tip("本功能需要玩家等级 30 级后开启。"); })},
};

} // namespace
