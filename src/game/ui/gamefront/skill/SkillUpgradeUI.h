/*
 * Lays out the skill upgrade popup. The left half shows the skill with its quality, effect,
 * trigger rate and experience; the right half shows up to six material skills and the experience
 * they would give. After an upgrade the right half can show the change in values instead, and the
 * button has a second caption to go with it.
 */
#pragma once

#include "game/common/group/skill/SkillItemView.h"
#include "game/ui/common/card/ChangeUI.h"

struct SkillMaterialUI : UIClip {
    SkillMaterialUI()
        : UIClip(124, 124) {}
    DECOR(Image, at(5, 5, 114, 114), {"png.dialog.十字底"});
    DECOR(Image, at(0, 0, 124, 124), {cell::border});
    /* Shrinks a view of 130 to the cell's 124. The decimal point matters: 124 / 130 in whole
       numbers would be 0. */
    CONTROL(SkillCacheItemView, _mcInfo, at().scaled(124.0 / 130));
};

struct SkillUpgradeUI : UIPanelPop {
    using Materials = List<SkillMaterialUI, QString>;

    DECOR(PopupFrame, at(140, 100, 1000, 540), {"png.dialog.txt.强化"});
    DECOR(Plate, at(176, 160, 438, 444));
    DECOR(Image, at(285, 149, 220, 220).faded(0.5), {"png.index.btn.外发光"});
    /* A view of 130 here has its centre at (395, 259), the same as the glow behind it. */
    CONTROL(SkillCacheItemView, _mcInfo, at(330, 194));
    DECOR(Words, at(196, 178, 60, 32), {"png.dialog.txt.品质"});
    CONTROL(Words, _mcQual, at(202, 214, 48, 48));
    DECOR(Divider, at(192, 386, 406, 8));
    DECOR(Label, at(214, 408, 80, 36), {.text = "效果：", .size = theme::text, .colour = theme::gold});
    CONTROL(Label, _tfBuff, at(294, 408, 130, 36), {.size = theme::text});
    CONTROL(Icon, _mcType, at(424, 408, 36, 36));
    CONTROL(BitmapText, _tfNum, at(468, 410, 100, 26).scaled(1.2));
    DECOR(Label, at(214, 470, 80, 36), {.text = "触发：", .size = theme::text, .colour = theme::gold});
    CONTROL(Label, _tfRate, at(294, 470, 280, 36), {.size = theme::text});
    DECOR(Label, at(214, 532, 80, 36), {.text = "经验：", .size = theme::text, .colour = theme::gold});
    CONTROL(Label, _tfExp, at(294, 532, 280, 36), {.size = theme::text, .align = Align::Center, .plate = theme::nameStrip});

    DECOR(Plate, at(624, 160, 480, 350));
    CONTROL(Words, _mcSelect, at(714, 174, 300, 38), {"png.dialog.txt.选择技能 【特】"});
    CONTROL(Materials, _mcSkills, at(658, 228), {.columns = 3, .rows = 2, .spaceX = 20, .spaceY = 12, .scrolls = false});
    /* Has the same corner as the right-hand plate, so the material grid should be hidden while
       this is shown. */
    CONTROL(ValueChangeUI, _mcResult, at(624, 160).hidden());
    DECOR(Label, at(640, 542, 124, 36), {.text = "材料经验：", .size = theme::text, .colour = theme::gold});
    CONTROL(Label, _tfSkillsExp, at(764, 540, 124, 40), {.size = theme::large, .colour = theme::jade, .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(PlateButton, _btnUpgrade, at(908, 528, 190, 64));
    CONTROL(Words, _mcText1, at(25, 13, 140, 38).in(_btnUpgrade), {"png.dialog.txt.强化_btn"});
    /* Occupies the same place in the button as _mcText1, so one is shown at a time. */
    CONTROL(Words, _mcText2, at(25, 13, 140, 38).in(_btnUpgrade).hidden(), {"png.dialog.txt.继续强化"});
};
