/*
 * Lays out the bar along the top of the main screen: the player's level, name, VIP badge and
 * experience, three resources, and a row of event buttons beneath. Glows are declared before their
 * buttons so that they shine from behind. Campaign buttons come from a list of strings, one
 * CampaignIconUI each, while the others have fixed places.
 */
#pragma once

#include "game/ui/Kit.h"

struct CampaignIconUI : UIClip {
    CampaignIconUI()
        : UIClip(84, 84) {}

    /* Centred 4 above the button's middle (38 against 42), as are the other glows in this layout,
       and 18 wider on each side. */
    CONTROL(Glow, _mcEffect, centredAt(42, 38, 120, 120));
    CONTROL(Button, _btnGo, at(0, 0, 84, 84));
};

struct CharacterInfoUI : UIClip {
    using Campaigns = List<CampaignIconUI, QString>;

    DECOR(Image, at(0, 0, 1280, 72), {.skin = "png.index.顶栏底"});

    DECOR(Image, at(52, 10, 350, 92), {.skin = "png.index.主公底", .grid = 28});
    DECOR(Image, at(6, 4, 104, 104), {.skin = "png.index.帅印"});
    DECOR(Image, at(12, 82, 92, 30), {.skin = theme::nameStrip, .grid = 12});
    CONTROL(BitmapText, _tfLevel, at(12, 84, 92, 26), {.align = Align::Center, .spaceX = -2});
    CONTROL(Heading, _tfName, at(118, 20, 168, 36));
    CONTROL(Button, _mcVip, at(290, 18, 100, 40), {.skin = "png.index.vip徽章"});
    /* Stands on the right part of the _mcVip badge, which therefore needs to keep its place under
       it. */
    CONTROL(BitmapText, _tfVip, at(346, 25, 40, 26), {.glyphs = glyphs::level, .align = Align::Center, .spaceX = -4});
    /* A RedDot for the VIP badge, in spite of its name. */
    CONTROL(RedDot, _mcVipBg, at(376, 4));
    CONTROL(Meter, _mcExp, at(118, 63, 270, 26));
    /* The box is given before scaling: 346 * 0.78 is about 270, the width of _mcExp, so the text
       is centred on the meter. */
    CONTROL(BitmapText, _tfExp, at(118, 66, 346, 26).scaled(0.78), {.align = Align::Center});

    DECOR(Image, at(436, 12, 216, 40), {.skin = "png.index.资源底", .grid = 19});
    DECOR(Icon, at(420, 6, 52, 50), {.skin = "png.index.体力"});
    CONTROL(BitmapText, _tfLife, at(474, 19, 142, 26), {.align = Align::Center});
    CONTROL(Button, _btnAddAction, at(616, 8, 48, 48), {.skin = "png.index.btn.加号"});

    DECOR(Image, at(696, 12, 216, 40), {.skin = "png.index.资源底", .grid = 19});
    DECOR(Icon, at(682, 7, 50, 50), {.skin = "png.index.铜钱"});
    CONTROL(BitmapText, _tfM1, at(750, 19));
    /* The sign for ten thousand, kept apart from the number so that it can be shown or hidden by
       itself. The number has 100 of room before it. */
    CONTROL(Words, _mcM1, at(850, 18, 28, 28), {.skin = "png.dialog.txt.wan"});

    DECOR(Image, at(946, 12, 216, 40), {.skin = "png.index.资源底", .grid = 19});
    DECOR(Icon, at(928, 7, 60, 50), {.skin = "png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfM2, at(1000, 19));

    CONTROL(Glow, _mcChargeEffect, centredAt(1224, 50, 140, 140));
    CONTROL(Button, _btnCharge, at(1176, 6, 96, 96), {.skin = "png.index.btn.充值"});
    CONTROL(RedDot, _mcChargeTip, at(1244, 8));

    /* Three icons take 3 * 84 + 2 * 8 = 268 and end at 692, just short of BottomMenuUI's
       _btnGiftBag at 710. The list does not scroll, so a fourth has no place. */
    CONTROL(Campaigns, _mcCampaigns, at(424, 64), {.columns = 3, .rows = 1, .spaceX = 8, .scrolls = false});

    CONTROL(Glow, _mcFestivityEffect, centredAt(844, 102, 120, 120));
    CONTROL(Button, _btnFestivity, at(802, 64, 84, 84), {.skin = "png.index.btn.开服天天送"});
    CONTROL(RedDot, _mcFestivityTip, at(860, 62));
    CONTROL(Glow, _mcCDKeyEffect, centredAt(936, 102, 120, 120));
    CONTROL(Button, _btnCDKey, at(894, 64, 84, 84), {.skin = "png.index.btn.礼包码"});
    CONTROL(Glow, _mcWorHead, centredAt(1120, 102, 120, 120));
    CONTROL(Button, _btnWorHead, at(1078, 64, 84, 84), {.skin = "png.index.btn.膜拜"});
};
