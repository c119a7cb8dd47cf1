/*
 * Lays out the main screen's lower menu, two trays of further buttons above it, and a few buttons
 * near the top. Badges that mark news are separate parts placed over their buttons, and a layer of
 * locks declared last covers the buttons that are not open yet. Coordinates are the screen's
 * unless a part is put in a Box, where they count from the Box's corner. Because buttons, badges
 * and locks each carry their own numbers, moving a button in the bottom row means moving the other
 * two with it.
 */
#pragma once

#include "game/ui/Kit.h"

// The dialog records' `btnpos` repeat the places of the buttons that have a lock.
struct BottomMenuUI : UIClip {
    // Shared by all the lock images in _mcUnlock.
    static constexpr const char* lock = "png.dialog.icon.锁定";

    // Fills the gap that CharacterInfoUI leaves in its row of 84 wide buttons: 894 + 92 = 986, and
    // 986 + 92 = 1078 is the next one there. _btnGiftBag stands likewise one step before that
    // row's 802.
    CONTROL(Button, _btnEvent, at(986, 64, 84, 84), {.skin = "png.index.btn.活动"});
    CONTROL(RedDot, _mcEventTip, at(1044, 62));
    CONTROL(Button, _btnGiftBag, at(710, 64, 84, 84), {.skin = "png.index.btn.七日礼"});
    CONTROL(RedDot, _mcDailyTip, at(768, 62));
    // The skin is cut into two frames, one above the other.
    CONTROL(Clip, _mcStick, at(1176, 98, 96, 96), {.skin = "png.dialog.clip_box", .rows = 2});
    // Centred under the clip (1178 + 46 = 1176 + 48 = 1224) and overlapping its lowest 14.
    CONTROL(Label, _tfStickTime, at(1178, 180, 92, 26), {.size = theme::tiny, .align = Align::Center, .plate = theme::nameStrip});

    CONTROL(Button, _btnChat, at(204, 112, 84, 84), {.skin = "png.index.btn.聊天"});
    CONTROL(Label, _mcChatNew, at(262, 110, 26, 26), {.text = "!", .size = theme::small, .align = Align::Center, .bold = true, .plate = "png.index.提示底", .grid = 0});

    DECOR(Image, at(0, 626, 1280, 94).solid(), {.skin = "png.index.菜单底"});

    /// Items stand first, so that the tutorial's arrow to them comes down left of a new player's first line-up place.
    CONTROL(Image, _mcBagTray, at(242, 492, 332, 118).solid(), {.skin = "png.index.主公底", .grid = 28});
    // The three boxes stand 102 apart, at 256, 358 and 460, though they are declared in another
    // order. Button and dot are children of the box, so they move and hide with it.
    CONTROL(Box, _boxEquip, at(358, 502));
    CONTROL(Button, _btnEquip, at(0, 0, 100, 100).in(_boxEquip), {.skin = "png.index.btn.装备"});
    // Starts hidden and has to be shown by code, as do the dots for skills and heroes; the item
    // dot beside it does not start so.
    CONTROL(RedDot, _mcEquipTip, at(70, 2).in(_boxEquip).hidden());
    CONTROL(Box, _boxItem, at(256, 502));
    CONTROL(Button, _btnItem, at(0, 0, 100, 100).in(_boxItem), {.skin = "png.index.btn.道具"});
    CONTROL(RedDot, _mcItemTip, at(70, 2).in(_boxItem));
    CONTROL(Box, _boxSkill, at(460, 502));
    CONTROL(Button, _btnSkill, at(0, 0, 100, 100).in(_boxSkill), {.skin = "png.index.btn.技能"});
    CONTROL(RedDot, _mcSkillTip, at(70, 2).in(_boxSkill).hidden());

    CONTROL(Image, _mcMoreTray, at(664, 492, 430, 118).solid(), {.skin = "png.index.主公底", .grid = 28});
    CONTROL(Button, _btnSetup, at(680, 507, 95, 95), {.skin = "png.index.btn.设置"});
    CONTROL(Button, _btnWiki, at(777, 502, 100, 100), {.skin = "png.index.btn.图鉴"});
    CONTROL(Button, _btnHelp, at(879, 502, 100, 100), {.skin = "png.index.btn.攻略"});
    // A box like those in the other tray, so that the invite button and its dot can be taken away
    // together.
    CONTROL(Box, _mcInvite, at(981, 503));
    CONTROL(Button, _btnInvite, at(0, 0, 99, 99).in(_mcInvite), {.skin = "png.index.btn.邀请"});
    CONTROL(RedDot, _mcInviteTip, at(70, 2).in(_mcInvite));

    // A Box rather than a Button, because its face is put together from a portrait, frame, strip
    // and words. It is given a size, unlike the other boxes, to cover the same 100 by 100 as its
    // neighbours. The gap up to _btnHero at 318 is kept for the hint, which reaches 12 + 106 + 194
    // = 312.
    CONTROL(Box, _btnHomework, at(12, 610, 100, 100));
    // Set 4 inside the 88 wide frame declared next, which is drawn over its edge.
    CONTROL(Image, _mcTaskHero, at(10, 6, 80, 80).in(_btnHomework));
    DECOR(Image, at(6, 2, 88, 88).in(_btnHomework), {.skin = "png.dialog.msg.人物角色框"});
    DECOR(Image, at(0, 72, 100, 28).in(_btnHomework), {.skin = theme::nameStrip, .grid = 12});
    DECOR(Words, at(6, 73, 88, 26).in(_btnHomework), {.skin = "png.index.任务标签"});
    // Padded no more than leaves two lines of the hint's size room on its plate, so that it is not drawn smaller.
    CONTROL(Label, _tfTipText, at(106, 38, 194, 62).in(_btnHomework).faded(0).hidden(), {.size = theme::small, .wrap = true, .middle = true, .plate = "png.dialog.通用底板", .padding = 5});
    CONTROL(RedDot, _mcTaskTip, at(78, -4).in(_btnHomework));

    // From here the row advances by 102, a 100 wide button and a gap of 2, up to _btnFight at
    // 1032. A badge sits 70 right of and 2 below its button's corner, here 318 + 70 = 388.
    CONTROL(Button, _btnHero, at(318, 610, 100, 100), {.skin = "png.index.btn.武将"});
    CONTROL(RedDot, _mcHeroTip, at(388, 612).hidden());
    CONTROL(Button, _btnbag, at(420, 610, 100, 100), {.skin = "png.index.btn.背包"});
    CONTROL(RedDot, _mcBagTip, at(490, 612));
    CONTROL(Button, _btnHeroEnroll, at(522, 610, 100, 100), {.skin = "png.index.btn.招募"});
    CONTROL(RedDot, _mcEnrollTip, at(592, 612));
    CONTROL(Button, _btnShop, at(624, 610, 100, 100), {.skin = "png.index.btn.商城"});
    CONTROL(Button, _btnFriend, at(726, 610, 100, 100), {.skin = "png.index.btn.好友"});
    CONTROL(Label, _mcFriendTip, at(796, 612, 26, 26), {.text = "!", .size = theme::small, .align = Align::Center, .bold = true, .plate = "png.index.提示底", .grid = 0});
    CONTROL(Button, _btnMore, at(828, 610, 100, 100), {.skin = "png.index.btn.更多"});
    // Turns about its own centre, so it can be flipped without leaving the middle of _btnMore (828
    // + 50 = 878).
    CONTROL(Image, _imgArrow, centredAt(878, 652, 46, 50).aboutCentre(), {.skin = "png.index.更多箭头"});
    CONTROL(RedDot, _mcMoreTip, at(898, 612));
    CONTROL(Button, _btnLucky, at(930, 610, 100, 100), {.skin = "png.index.btn.奇遇"});
    CONTROL(RedDot, _mcAdvTip, at(1000, 612));
    CONTROL(Button, _btnFight, at(1032, 610, 100, 100), {.skin = "png.index.btn.征伐"});
    CONTROL(RedDot, _mcActTip, at(1102, 612));
    // Larger than the rest of the row, so its dot and its lock do not follow the row's offsets.
    CONTROL(Button, _btnBattle, at(1138, 576, 136, 136), {.skin = "png.index.btn.战役"});
    CONTROL(RedDot, _mcBattleTip, at(1236, 584));

    // Placed at the origin, so the locks inside use the same coordinates as the buttons they
    // cover. Each lock is found by its name, and the names do not follow the order on screen:
    // task_1 lies on _btnbag, task_4 on _btnHero and task_15 on _btnHomework.
    CONTROL(Box, _mcUnlock, at());
    DECOR(Image, at(420, 610, 100, 100).in(_mcUnlock).named("task_1").solid(), {.skin = lock});
    // Scaled to cover _btnBattle: 100 * 1.36 = 136.
    DECOR(Image, at(1138, 576, 100, 100).in(_mcUnlock).named("task_2").solid().scaled(1.36), {.skin = lock});
    DECOR(Image, at(522, 610, 100, 100).in(_mcUnlock).named("task_3").solid(), {.skin = lock});
    DECOR(Image, at(318, 610, 100, 100).in(_mcUnlock).named("task_4").solid(), {.skin = lock});
    DECOR(Image, at(12, 610, 100, 100).in(_mcUnlock).named("task_15").solid(), {.skin = lock});
    DECOR(Image, at(930, 610, 100, 100).in(_mcUnlock).named("task_20").solid(), {.skin = lock});
    DECOR(Image, at(1032, 610, 100, 100).in(_mcUnlock).named("task_30").solid(), {.skin = lock});
    DECOR(Image, at(726, 610, 100, 100).in(_mcUnlock).named("task_45").solid(), {.skin = lock});
};
