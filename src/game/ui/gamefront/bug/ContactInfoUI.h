/*
 * Lays out a popup that collects a QQ number and a phone number for a reward, with a group line
 * below that is filled at run time.
 */
#pragma once

#include "game/ui/Kit.h"

struct ContactInfoUI : UIPanelPop {
    /* The frame has no close button, so leaving goes through the two buttons at the bottom. */
    DECOR(PopupFrame, centredWindow(780, 540), {.label = "联系方式", .closable = false});
    DECOR(Plate, at(290, 162, 700, 140), {Plate::Well});
    DECOR(Icon, at(304, 178, 108, 108), {"png.dialog.icon.礼盒"});
    DECOR(Label, at(426, 172, 548, 120), {.text = "恭喜你开启了充值返话费的隐藏成就！只需完成本次支付，并且确保留下了正确的联系方式，就会在活动结束后七个工作日内得到我们返还的话费哦~", .wrap = true, .middle = true});
    DECOR(Heading, at(370, 322, 110, 56), {.text = "ＱＱ：", .align = Align::Right});
    CONTROL(InputBox, _tfqq, at(490, 322, 390, 56), {.hint = "请输入QQ号", .size = theme::large});
    DECOR(Heading, at(370, 392, 110, 56), {.text = "手机：", .align = Align::Right});
    CONTROL(InputBox, _tfPhone, at(490, 392, 390, 56), {.hint = "请输入手机号", .size = theme::large});
    CONTROL(Label, _tfGroup, at(290, 468, 700, 36), {.colour = theme::sky, .align = Align::Center});
    /* With no member to refer to, this button is identified by the name "cancel"; keep that string
       when restyling it. */
    DECOR(PlateButton, at(420, 532).named("cancel"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnOk, at(680, 532), {.caption = "png.dialog.txt.确定"});
};
