/*
 * Lays out the invitation popup, which serves both sides of an invitation. The upper strip shows
 * the player's own code with a copy button, and beside it a box in which to enter a friend's code.
 * Below, a row of tiers shows how many friends have joined and what that earns.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct InviteTierUI : UIClip {
    InviteTierUI()
        : UIClip(232, 362) {}

    DECOR(Plate, at(0, 0, 232, 362), {.kind = Plate::Card});
    DECOR(Plate, at(14, 16, 204, 40), {.kind = Plate::Strip});
    CONTROL(Heading, _tfFriend, at(30, 19, 84, 34), {.text = "已邀请"});
    CONTROL(BitmapText, _tfCount, at(116, 23, 92, 26), {.align = Align::Center});
    CONTROL(Label, _tfDesc, at(16, 64, 200, 66), {.align = Align::Center, .wrap = true, .middle = true});
    CONTROL(EveryItemView, _mcItem, at(51, 138));
    CONTROL(Icon, _mcNo, at(46, 274, 140, 80), {.skin = "png.dialog.icon.未达成"});
    CONTROL(Icon, _mcHave, at(46, 274, 140, 80), {.skin = "png.dialog.icon.已领取"});
    /* Holds the claim button, so hiding the box hides the button. Its middle falls at x 116, like
       that of _mcNo and _mcHave, and the three are alternatives. */
    CONTROL(Box, _mcGet, at(36, 286));
    CONTROL(PlateButton, _btnGet, at(0, 0, 160, 58).in(_mcGet), {.caption = "png.dialog.txt.领取"});
};

struct InviteListUI : UIPanelPop {
    using Tiers = List<InviteTierUI, Ref<InviteVO>>;

    DECOR(PopupFrame, at(116, 56, 1048, 636), {.title = "png.dialog.txt.邀请好友"});
    DECOR(Label, at(170, 112, 940, 70), {.text = "当您的好友使用您的邀请码激活并达到要求等级时，您可获得相应奖励。填写好友的邀请码并激活，也可获得大礼包一份。", .wrap = true, .leading = 8});

    DECOR(Plate, at(152, 192, 976, 86));
    DECOR(Label, at(176, 215, 140, 40), {.text = "我的邀请码："});
    CONTROL(Label, _tfMyCode, at(316, 211, 160, 48), {.size = theme::large, .colour = theme::gold, .align = Align::Center, .bold = true, .plate = theme::nameStrip});
    CONTROL(PlateButton, _btnCopy, at(488, 207, 130, 56), {.label = "复制", .tone = Tone::Blue});
    /* Input is limited to six letters or digits, so a change in the form of the codes has to be
       made here too. */
    CONTROL(InputBox, _tfInvite, at(710, 209, 256, 52), {.align = Align::Center, .maxChars = 6, .restrict = "a-zA-Z0-9"});
    CONTROL(PlateButton, _btnInvite, at(978, 207, 130, 56), {.label = "激活", .tone = Tone::Orange});

    /* Four tiers fit exactly: 4 × 232 + 3 × 16 = 976. */
    CONTROL(Tiers, _mcList, at(152, 292, 976, 362), {.columns = 4, .rows = 1, .spaceX = 16, .horizontal = true});
};
