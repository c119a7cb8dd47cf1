/*
 * Lays out the equipment upgrade popup. The left side describes the piece and the right side
 * starts with a picture, over which one of two result panels can appear: ValueChangeUI or, for
 * lists of special values, SpecialChangeUI. The price and the buttons for a single or quick
 * upgrade run along the bottom.
 */
#pragma once

#include "game/common/group/equip/EquipAttrView.h"
#include "game/common/group/equip/EquipItemView.h"
#include "game/ui/common/card/ChangeUI.h"

struct SpecialChangeRowUI : UIClip {
    SpecialChangeRowUI()
        : UIClip(440, 40) {}
    DECOR(Plate, at(0, 0, 440, 40), {Plate::Strip});
    CONTROL(Icon, _mcIcon, at(35, 4, 32, 32));
    CONTROL(BitmapText, _tfNum_0, at(90, 7, 120, 26), {.align = Align::Center});
    DECOR(Icon, at(232, 6, 36, 28), {"png.dialog.icon.绿箭头"});
    CONTROL(BitmapText, _tfNum_1, at(290, 7, 120, 26), {.align = Align::Center});
};

// Extends the level change with rows of special values, each pair filling the two numbers of a
// SpecialChangeRowUI.
struct SpecialChangeUI : LevelChangeUI {
    /// Before and after.
    using Rows = List<SpecialChangeRowUI, std::pair<SpecialValue, SpecialValue>>;

    // Four rows take 4 * 40 + 3 * 3 = 169, ending at 168 + 169 = 337, inside the 350-high plate
    // behind. Scrolling is off, so a fifth row would not fit.
    CONTROL(Rows, _mcAttr, at(20, 168), {.rows = 4, .spaceY = 3, .scrolls = false});
};

struct EquipUpgradeUI : UIPanelPop {
    using Specials = List<EquipAttrView, SpecialValue>;
    static constexpr QRectF effectPlace{430, 250, 420, 160};

    DECOR(PopupFrame, at(140, 100, 1000, 540), {"png.dialog.txt.强化"});
    DECOR(Plate, at(176, 160, 438, 350));
    DECOR(Image, at(175, 154, 190, 190).faded(0.5), {"png.index.btn.外发光"});
    CONTROL(EquipCacheItemView, _mcInfo, at(205, 184).noInput());
    DECOR(Words, at(362, 190, 64, 34), {"png.dialog.txt.品质"});
    CONTROL(Words, _mcQual, at(434, 186, 42, 42));
    CONTROL(Icon, _mcType, at(366, 256, 42, 42));
    CONTROL(BitmapText, _tfNum, at(418, 259, 120, 26).scaled(1.4));
    // This grid overlaps _mcType and _tfNum, and none of them starts hidden, so the popup must
    // show either the single value or the specials.
    CONTROL(Specials, _mcAttrs, at(358, 244).noInput(), {.columns = 2, .rows = 2, .spaceX = -8, .scrolls = false});
    DECOR(Words, at(200, 334, 120, 34), {"png.dialog.txt.简介", Align::Left});
    DECOR(Divider, at(192, 372, 406, 8));
    CONTROL(Label, _tfDesc, at(200, 388, 390, 110), {.size = theme::text, .wrap = true, .leading = 6});

    DECOR(Plate, at(624, 160, 480, 350));
    CONTROL(Icon, _mcPic, at(699, 170, 330, 330));
    // Both results match the origin of the plate at 624, 160 and start hidden. Show at most one,
    // and hide _mcPic with it, or they overlap.
    CONTROL(ValueChangeUI, _mcResult, at(624, 160).hidden());
    CONTROL(SpecialChangeUI, _mcResult1, at(624, 160).hidden());

    DECOR(Plate, at(220, 536, 350, 48), {Plate::Strip});
    DECOR(Label, at(256, 542, 84, 36), {.text = "价格：", .size = theme::large, .colour = theme::gold});
    DECOR(Icon, at(340, 541, 38, 38), {"png.dialog.game.tree.铜钱"});
    CONTROL(BitmapText, _tfMoney, at(388, 544, 140, 26).scaled(1.2), {glyphs::money});
    CONTROL(PlateButton, _btnQuick, at(654, 528, 200, 64), {.caption = "png.dialog.txt.一键强化", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnUpgrade, at(874, 528, 200, 64), {"png.dialog.txt.强化_btn"});
    CONTROL(Icon, _mcEffect, at().hidden());
};
