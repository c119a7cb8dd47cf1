/*
 * Lays out the panels of the tower mode, one for each step: start, choice of a starting attribute,
 * choice of difficulty, purchase of a boost, drawing of rewards, and the result. Apart from the
 * start panel, they build on BloodyStepUI, which gives them the same backdrop and divider. The
 * three places declared first keep window, heading and status strip in the same spot as the steps
 * change. The lists use small cell types, each bound to one kind of record.
 */
#pragma once

#include "game/common/group/item/WrapItemView.h"
#include "game/gamefront/adventure/bloody/BloodyItemView.h"

// The step panels lie over the whole screen and leave its left to the tower.

inline const Place stepWindow = at(466, 112, 790, 436);
// The heading's centre is the middle of the window: 466 + 790 / 2 = 861. The lists, dividers and
// buttons of the steps are centred on the same x, so a shift of the window has to be carried
// through to them.
inline const Place stepHeading = centredAt(861, 166, 640, 42);
// The strip starts 8 below the window, which ends at 112 + 436 = 548.
inline const Place stepStatus = at(466, 556);

// The clip is as large as the screen, so the children of a step can be given screen coordinates.
// As a base class it is constructed before the members of the derived step, which puts the
// backdrop first.
struct BloodyStepUI : UIClip {
    BloodyStepUI()
        : UIClip(1280, 720) {}

    DECOR(Image, stepWindow, {"png.dialog.tower.底板", 64});
    DECOR(Divider, at(561, 196, 600));
};

// This panel does not build on BloodyStepUI, because its backdrop is 590 high and also fills the
// room that the other steps give to the status strip: 112 + 590 = 702, the strip's lower edge.
struct BloodyStartItemUI : UIClip {
    BloodyStartItemUI()
        : UIClip(1280, 720) {}

    DECOR(Image, at(466, 112, 790, 590), {"png.dialog.tower.底板", 64});
    DECOR(Icon, at(510, 150, 300, 300), {"png.dialog.tower.魔印"});
    // The text has no picture here, unlike the fixed captions below, so it must be given one
    // before it shows anything.
    CONTROL(Words, _mcText, at(826, 236, 380, 120));
    DECOR(Plate, at(546, 456, 630, 84));
    DECOR(Words, at(596, 478, 160, 42), {"png.dialog.txt.魔王的游戏.最多闯关"});
    CONTROL(BitmapText, _tfAmount, at(776, 474, 100, 48), {glyphs::large, Align::Left, -4});
    DECOR(Icon, at(960, 472, 50, 50), {"png.dialog.tower.星"});
    CONTROL(BitmapText, _tfLeft, at(1024, 474, 110, 48), {glyphs::large, Align::Left, -4});
    CONTROL(Button, _btnArchive, at(520, 570, 330, 88), {"png.dialog.btn.btn_旧的旅途"});
    CONTROL(Button, _btnStart, at(872, 570, 330, 88), {"png.dialog.btn.btn_新的征程"});
};

struct BloodyAttributeUI : UIClip {
    BloodyAttributeUI()
        : UIClip(166, 226) {}

    DECOR(Plate, at(0, 0, 166, 226), {Plate::Card});
    DECOR(Image, at(3, 10, 160, 160), {"png.battle.光芒"});
    CONTROL(Icon, _mcType, at(31, 38, 104, 104));
    CONTROL(Heading, _tfName, at(13, 164, 140, 44), {.size = theme::title, .align = Align::Center});
};

struct BloodyInitItemUI : BloodyStepUI {
    using Attributes = List<BloodyAttributeUI, Ref<AttrHeroVO>>;

    DECOR(Words, stepHeading, {"png.dialog.txt.魔王的游戏.属性加成"});
    DECOR(Label, at(630, 220, 300, 48), {.text = "任选一项，本轮提升", .size = theme::large, .align = Align::Right});
    // The caption before it is right-aligned and ends at 930, so the amount can grow to the right
    // from 944 without touching it.
    CONTROL(BitmapText, _tfAdd, at(944, 220), {glyphs::large, Align::Left, -4});
    // Four cells of 166 with three gaps of 14 fill the width of 706.
    CONTROL(Attributes, _mcAttruse, at(508, 286, 706, 226), {.columns = 4, .rows = 1, .spaceX = 14, .scrolls = false, .selectable = true});
    CONTROL(BloodyItemView, _mcInfo, stepStatus);
};

struct BloodyDifficultyUI : UIClip {
    BloodyDifficultyUI()
        : UIClip(222, 296) {}

    // The foe's picture fills the cell and is declared first, so the name and the star reward lie
    // over it.
    CONTROL(Image, _mcFoe, at(0, 0, 222, 296));
    CONTROL(Heading, _tfName, at(21, 194, 180, 44), {.size = theme::banner, .align = Align::Center});
    DECOR(Label, at(44, 242, 56, 38), {.text = "获得", .size = theme::large});
    CONTROL(BitmapText, _tfNum, at(100, 248, 36, 26), {.align = Align::Center});
    DECOR(Icon, at(140, 242, 36, 36), {"png.dialog.tower.星"});
};

struct BloodyBattleItemUI : BloodyStepUI {
    using Difficulties = List<BloodyDifficultyUI, Ref<BloodyDifficultyVO>>;

    DECOR(Words, stepHeading, {"png.dialog.txt.魔王的游戏.选择难度进行闯关"});
    // Three cells of 222 with two gaps of 18 fill the width of 702. BloodyEnhanceItemUI uses the
    // same grid, so the choices stay in place between the two steps.
    CONTROL(Difficulties, _mcList, at(510, 218, 702, 296), {.columns = 3, .rows = 1, .spaceX = 18, .scrolls = false, .selectable = true});
    CONTROL(BloodyItemView, _mcInfo, stepStatus);
};

struct BloodyOfferUI : UIClip {
    BloodyOfferUI()
        : UIClip(222, 296) {}

    DECOR(Plate, at(0, 0, 222, 296), {Plate::Card});
    DECOR(Image, at(26, 40, 170, 170), {"png.battle.光芒"});
    CONTROL(Heading, _tfName, at(21, 18, 180, 44), {.size = theme::title, .align = Align::Center});
    CONTROL(Icon, _mcType, at(59, 72, 104, 104));
    DECOR(Plate, at(21, 190, 180, 40), {Plate::Strip});
    DECOR(Label, at(38, 190, 56, 40), {"加强"});
    CONTROL(BitmapText, _tfEnhance, at(96, 197, 90, 26), {.align = Align::Right});
    DECOR(Plate, at(21, 236, 180, 40), {Plate::Strip});
    DECOR(Label, at(38, 236, 56, 40), {"消耗"});
    CONTROL(BitmapText, _tfNum, at(96, 243, 56, 26), {.align = Align::Right});
    DECOR(Icon, at(156, 240, 30, 30), {"png.dialog.tower.星"});
};

struct BloodyEnhanceItemUI : BloodyStepUI {
    using Offers = List<BloodyOfferUI, Ref<BloodyEnhanceVO>>;

    DECOR(Words, stepHeading, {"png.dialog.txt.魔王的游戏.临时属性"});
    // Unlike the list of difficulties this one is centred, so fewer than three offers stay in the
    // middle of the window.
    CONTROL(Offers, _mcList, at(510, 218, 702, 296), {.columns = 3, .rows = 1, .spaceX = 18, .scrolls = false, .selectable = true, .centred = true});
    CONTROL(BloodyItemView, _mcInfo, stepStatus);
};

struct BloodyRewardUI : UIClip {
    BloodyRewardUI()
        : UIClip(164, 160) {}

    CONTROL(WrapItemView, _mcItem, at(30, 12).scaled(0.8));
    CONTROL(Label, _tfName, at(4, 122, 156, 34), {.size = theme::large, .align = Align::Center});
};

// The shared body of the draw and result steps: a plate with a faint seal and a row of rewards. It
// has no heading, so the derived steps add their own.
struct BloodySpoilsUI : BloodyStepUI {
    using Lines = List<BloodyRewardUI, ItemEntry>;

    DECOR(Plate, at(516, 222, 690, 204));
    DECOR(Icon, centredAt(861, 324, 190, 190).faded(0.12), {"png.dialog.tower.魔印"});
    // Four cells of 164 fill the width of 656. With more than four rewards the row runs on
    // sideways, and with fewer it is centred.
    CONTROL(Lines, _mcList, at(533, 244, 656, 160), {.columns = 4, .rows = 1, .horizontal = true, .centred = true});
    CONTROL(BloodyItemView, _mcInfo, stepStatus);
};

struct BloodyDrawItemUI : BloodySpoilsUI {
    // The heading is a control without a picture, so its wording can change with the draw, while
    // the result step uses a fixed caption.
    CONTROL(Words, _mcText, centredAt(861, 166, 640, 36));
    CONTROL(PlateButton, _btnDraw, centredAt(861, 478, 200, 64), {"png.dialog.txt.确定"});
};

struct BloodyResultItemUI : BloodySpoilsUI {
    DECOR(Words, stepHeading, {"png.dialog.txt.魔王的游戏.获得奖励统计"});
    // This caption for an empty result sits at the centre of the plate (222 + 204 / 2 = 324),
    // where a centred row of rewards also lies, so it should show just when the list is empty.
    CONTROL(Words, _mcListText, centredAt(861, 324, 60, 60), {"png.dialog.txt.魔王的游戏.无"});
    CONTROL(PlateButton, _btnReturn, centredAt(861, 478, 200, 64), {.caption = "png.dialog.txt.重置", .tone = Tone::Orange});
};
