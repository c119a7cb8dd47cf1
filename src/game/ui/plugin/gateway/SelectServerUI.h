/*
 * Lays out the choice of a server: the one last used at the top and a scrolling two-column list of
 * the rest below. A cell shows a number, a name, a status that may carry markup, and a flag for
 * new servers.
 */
#pragma once

#include "game/ui/Kit.h"
#include "routes/login.h"

struct ServerCellUI : UIClip {
    ServerCellUI()
        : UIClip(480, 104) {}
    DECOR(Plate, at(0, 8, 480, 96), {Plate::Card});
    CONTROL(Label, _tfNumber, at(20, 8, 100, 96), {.size = theme::large, .align = Align::Center});
    CONTROL(Heading, _tfName, at(130, 8, 210, 96), {.size = theme::title});
    CONTROL(Label, _tfStatus, at(350, 24, 110, 34), {.size = theme::large, .align = Align::Center, .markup = true});
    DECOR(Label, at(350, 60, 110, 26), {.text = "点击选区", .size = theme::small, .colour = theme::faint, .align = Align::Center});
    /* Scaled to 98 × 28, it rises 8 above the card, which is why the card starts at y = 8. */
    CONTROL(Words, _mcNew, at(10, 0, 140, 40).scaled(0.7), {"png.dialog.txt.新服开启"});
};

struct SelectServerUI : UIPanelPop {
    using Servers = List<ServerCellUI, ServerEntry>;

    DECOR(Image, fullScreen, {.skin = "jpg.dialog.服务器列表"});
    DECOR(PopupFrame, centredWindow(1090, 620), {.label = "选择服务器", .closable = false});
    DECOR(Heading, at(145, 128, 160, 84), {.text = "上次登录："});
    /* Presses on the last server arrive under the name "cancel"; the two labels above it are
       siblings, not its children. */
    DECOR(Button, at(300, 128, 480, 84).named("cancel"), {.skin = "png.dialog.对话框底图小", .grid = 32});
    CONTROL(Label, _tfNumber, at(325, 128, 100, 84), {.size = theme::large, .align = Align::Center});
    CONTROL(Heading, _tfName, at(435, 128, 310, 84), {.size = theme::title});
    DECOR(Heading, at(145, 234, 200, 40), {.text = "服务器列表："});
    DECOR(Plate, at(131, 282, 1018, 360), {Plate::Well});
    CONTROL(Servers, _mcList, at(145, 294), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 8, .bar = theme::verticalBar});
};
