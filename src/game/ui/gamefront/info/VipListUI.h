/*
 * Lays out the full-screen VIP page. The top card shows the current level, its progress and one of
 * three hints; the left plate shows the privileges of a level, with arrows to step through levels;
 * the right card shows that level's gift pack and its price. The hints share one row, so the panel
 * must show one at a time. The level in the top card and the level being looked at are separate
 * numbers, _tfVipLv and _tfLv.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"
#include "game/gamefront/info/VipListItem.h"

/// The two ways to a level that the lord's own level reaches.
struct VipLevelHintUI : UIClip {
    // The sentence is a picture with a gap for the number, so _tfNeedLv at 112 and _tfNeedM3 at
    // 481 must follow the gaps if a picture changes. The numbers at 350 and 691 stand 2 behind the
    // end of their pictures.
    DECOR(Words, at(0, 0, 348, 32), {.skin = "png.dialog.txt.vip背景文字_6"});
    CONTROL(Heading, _tfNeedLv, at(112, 0, 54, 32), {.align = Align::Center});
    CONTROL(Heading, _tfLv1, at(350, 0, 34, 32));
    DECOR(Words, at(396, 0, 293, 32), {.skin = "png.dialog.txt.vip背景文字_8"});
    CONTROL(Heading, _tfNeedM3, at(481, 0, 80, 32), {.align = Align::Center});
    CONTROL(Heading, _tfLv2, at(691, 0, 34, 32));
};

// A single sentence built the same way, with one gap at 85 and the level behind the picture.
struct VipChargeHintUI : UIClip {
    DECOR(Words, at(0, 0, 348, 32), {.skin = "png.dialog.txt.vip背景文字_4"});
    CONTROL(Heading, _tfNeedM3, at(85, 0, 80, 32), {.align = Align::Center});
    CONTROL(Heading, _tfLv, at(350, 0, 34, 32));
};

struct VipListUI : UIPanel {
    using Goods = List<EveryItemView, Ref<ItemDispatchParamVO>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.贵宾特权"});

    DECOR(Plate, at(50, 98, 1180, 116), {.kind = Plate::Card});
    CONTROL(Icon, _mcVip, at(74, 124, 111, 65), {.skin = "png.dialog.icon.vip_1"});
    CONTROL(BitmapText, _tfVipLv, at(186, 131).scaled(2), {.glyphs = glyphs::level, .spaceX = -3});
    CONTROL(VipLevelHintUI, _mcHint1, at(280, 118));
    // Starts further right than the other hints because it is shorter: 450 + 384 = 834, which
    // centres it over the meter to within 2.
    CONTROL(VipChargeHintUI, _mcHint2, at(450, 118));
    CONTROL(Words, _mcHint3, at(280, 118, 720, 32), {.skin = "png.dialog.txt.vip背景文字_5"});
    CONTROL(Meter, _mcExp, at(280, 162, 720, 32));
    CONTROL(BitmapText, _tfExp, at(280, 165, 720, 26), {.align = Align::Center});
    CONTROL(Button, _btnCharge, at(1028, 124, 180, 64), {.skin = "png.dialog.btn.btn_充值"});

    DECOR(Plate, at(50, 224, 600, 462));
    DECOR(Words, at(226, 246, 86, 46), {.skin = "png.dialog.icon.vip"});
    // Scaling widens the box to 42 * 1.7, about 71, so it ends at 383, just before the next words
    // at 384.
    CONTROL(BitmapText, _tfLv, at(312, 247, 42, 26).scaled(1.7), {.glyphs = glyphs::level, .align = Align::Center, .spaceX = -3});
    DECOR(Words, at(384, 244, 94, 50), {.skin = "png.dialog.icon.特权"});
    CONTROL(Button, _btnLeft, at(80, 236, 66, 66), {.skin = "png.dialog.icon.地图按钮"});
    CONTROL(RedDot, _mcLeftBg, at(126, 232));
    // The left arrow's picture mirrored. Its place is still given by the left edge: 554 + 66 =
    // 620, 30 from the plate's end as on the other side.
    CONTROL(Button, _btnRight, at(554, 236, 66, 66).mirrored(), {.skin = "png.dialog.icon.地图按钮"});
    CONTROL(RedDot, _mcRightBg, at(600, 232));
    DECOR(Divider, at(70, 304, 560));
    CONTROL(ScrollPanel, _mcPanel, at(62, 316, 578, 360), {.verticalBar = theme::verticalBar});
    // Put in the panel's content so that long lists scroll. At 0.72 a row 780 wide comes to about
    // 562, within the panel's 578.
    CONTROL(VipListItem, _mcItem, at().in(_mcPanel.content).scaled(0.72));

    DECOR(Plate, at(662, 224, 568, 462), {.kind = Plate::Card});
    DECOR(Icon, at(796, 230, 96, 84), {.skin = "png.dialog.icon.礼盒"});
    DECOR(Heading, at(900, 248, 200, 48), {.text = "专属礼包", .size = theme::headline});
    DECOR(Plate, at(680, 320, 532, 172));
    // Three cells of 130 with gaps of 10 fill the 410. The list does not scroll by itself; the
    // arrows on either side are there for further goods.
    CONTROL(Goods, _mcVipItem, at(741, 341, 410, 130), {.rows = 1, .spaceX = 10, .horizontal = true, .scrolls = false, .centred = true});
    CONTROL(Button, _btnItemLeft, at(686, 384, 50, 44), {.skin = "png.dialog.btn.左箭头"});
    CONTROL(Button, _btnItemRight, at(1156, 384, 50, 44).mirrored(), {.skin = "png.dialog.btn.左箭头"});

    // Holds the whole offer, so prices and button can be hidden at once. Places inside count from
    // (662, 512).
    CONTROL(Box, _mcOffer, at(662, 512));
    DECOR(Label, at(40, 8, 60, 36).in(_mcOffer), {.text = "原价", .size = theme::large, .colour = theme::faint});
    DECOR(Icon, at(102, 10, 44, 32).in(_mcOffer), {.skin = "png.dialog.icon.元宝"});
    // The former price, which _redline strikes through; _tfValue is the one now asked.
    CONTROL(BitmapText, _tfPrice, at(150, 9).in(_mcOffer).scaled(0.66), {.glyphs = glyphs::red, .spaceX = -4});
    CONTROL(Image, _redline, at(98, 16, 150, 22).in(_mcOffer), {.skin = "png.dialog.红线"});
    DECOR(Label, at(306, 8, 60, 36).in(_mcOffer), {.text = "现价", .size = theme::large, .colour = theme::gold});
    DECOR(Icon, at(368, 10, 44, 32).in(_mcOffer), {.skin = "png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfValue, at(416, 2).in(_mcOffer).scaled(0.9), {.glyphs = glyphs::red, .spaceX = -4});
    CONTROL(PlateButton, _btnBuy, at(174, 76, 220, 72).in(_mcOffer), {});
    // Shares the button's centre (204 + 80 = 174 + 110 = 284) and scales about its own, so it can
    // change size without slipping off the button.
    CONTROL(Words, _tfBuy, at(204, 88, 160, 48).in(_mcOffer).aboutCentre());
};
