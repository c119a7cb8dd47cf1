/*
 * Lays out the popup for a hero in the line-up. The stage at the left carries the hero, arrows to
 * its neighbours, its level and the buttons that change the hero or its equipment. The right side
 * stacks attributes, then skills with the partner, then equipment with a fifth slot of its own,
 * and last the relations. The partner, the fifth slot and the relations are boxes, so each can be
 * shown or hidden as a group.
 */
#pragma once

#include "game/common/group/equip/EquipItemView.h"
#include "game/common/group/hero/HeroAttrItemView.h"
#include "game/common/group/hero/HeroShowView.h"
#include "game/common/group/skill/SkillItemView.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct ShipAttrUI : UIClip {
    ShipAttrUI()
        : UIClip(316, 42) {}

    DECOR(Plate, at(18, 4, 298, 34), {Plate::Strip});
    CONTROL(HeroAttrItemView, _mcItem, at(0, 1).scaled(1.15));
    CONTROL(Label, _tfName, at(52, 4, 56, 34), {.colour = theme::gold});
    CONTROL(BitmapText, _tfNum, at(112, 8));
    /* The plus sign and _tfAdd are separate controls, so an attribute without a bonus can hide
       both and leave the base number where it is. */
    CONTROL(Icon, _mcAdd, at(212, 8, 24, 26), {"png.dialog.icon.增益"});
    CONTROL(BitmapText, _tfAdd, at(238, 8), {.glyphs = glyphs::green, .spaceX = -3});
};

struct ShipEquipUI : UIClip {
    ShipEquipUI()
        : UIClip(104, 134) {}

    /* Takes no input, so a press on the item is left to the cell around it. */
    CONTROL(EquipCacheItemView, _mcItem, at().scaled(0.8).noInput());
    CONTROL(Words, _mcCaption, at(0, 106, 104, 28));
};

struct ShipRelationUI : UIClip {
    ShipRelationUI()
        : UIClip(176, 34) {}

    DECOR(Plate, at(0, 0, 176, 34), {Plate::Strip});
    CONTROL(Label, _tfName, at(0, 0, 176, 34), {.align = Align::Center, .bold = true});
};

struct HeroShipInfoUI : UIPanelPop {
    using Attributes = List<ShipAttrUI, Ref<AttrHeroVO>>;
    using Skills = List<SkillCacheItemView, Ref<ZitemVO>>;
    using Equipment = List<ShipEquipUI, Ref<ZitemVO>>;
    using Relations = List<ShipRelationUI, Ref<RelationVO>>;

    DECOR(PopupFrame, at(36, 44, 1208, 664), {"png.dialog.txt.武将信息"});

    DECOR(Image, at(72, 100, 440, 574), {"png.dialog.点将台"});
    CONTROL(HeroShowView, _mcHero, at(292, 496).scaled(0.8));
    CONTROL(NameBanner, _tfName, at(92, 122, 54, 170));
    CONTROL(Icon, _mcHeroGroup, at(154, 118, 92, 50));
    /* Lies exactly over _mcHeroGroup, which supplies the picture while this button takes the
       press. */
    CONTROL(Button, _btnGroup, at(154, 118, 92, 50));
    CONTROL(Button, _btnPrev, at(82, 340, 66, 60), {"png.dialog.btn.左箭头"});
    /* Uses the left arrow's skin, mirrored. Both arrows stand 10 in from the edges of the stage:
       82 - 72 and 512 - 502. */
    CONTROL(Button, _btnNext, at(436, 340, 66, 60).mirrored(), {"png.dialog.btn.左箭头"});
    DECOR(Plate, at(102, 550, 380, 38), {Plate::Strip});
    CONTROL(BitmapText, _tfLevel, at(120, 556));
    CONTROL(Label, _tfExp, at(240, 550, 226, 38), {.colour = theme::sky, .align = Align::Right});
    CONTROL(PlateButton, _btnChange, at(102, 596, 180, 62));
    /* The caption is a control apart from _btnChange, centred on it at (192, 627), so its picture
       can be swapped; the two have to move together. */
    CONTROL(Words, _mcWord, at(122, 607, 140, 40), {"png.dialog.txt.更换武将"});
    CONTROL(Button, _btnEquip, at(302, 596, 180, 62), {"png.dialog.btn.一键换装"});

    DECOR(Plate, at(524, 100, 684, 108), {Plate::Well});
    CONTROL(Attributes, _mcAttruse, at(540, 110), {.columns = 2, .rows = 2, .spaceX = 18, .spaceY = 4, .scrolls = false});

    DECOR(Plate, at(524, 216, 684, 340), {Plate::Well});
    CONTROL(Skills, _mcSkill, at(562, 234), {.columns = 3, .rows = 1, .spaceX = 66, .cellScale = 0.8, .scrolls = false});
    CONTROL(Box, _mcPartner, at(1078, 234, 104, 140));
    DECOR(Image, at(4, 4, 96, 96).in(_mcPartner), {cell::ground});
    CONTROL(Image, _mcPartnerIcon, at(4, 4, 96, 96).in(_mcPartner));
    DECOR(Image, at(0, 0, 104, 104).in(_mcPartner), {"png.dialog.msg.人物角色框"});
    /* Sits in the middle of the 104 frame, 20 + 64 / 2 = 52, and is declared after the icon and
       the frame so that it lies over them. */
    CONTROL(Image, _mcLock, at(20, 20, 64, 64).in(_mcPartner), {"png.dialog.icon.锁定"});
    DECOR(Words, at(0, 110, 104, 28).in(_mcPartner), {"png.dialog.txt.副将"});
    DECOR(Divider, at(544, 386, 644));
    /* The four slots end at 550 + 4 × 104 + 3 × 24 = 1038, which leaves a gap of 40 before the
       fifth slot at 1078. */
    CONTROL(Equipment, _mcEquip, at(550, 408), {.columns = 4, .rows = 1, .spaceX = 24, .scrolls = false});
    CONTROL(Box, _mcEquip5, at(1078, 408, 104, 134));
    DECOR(Image, at(0, 0, 104, 104).in(_mcEquip5), {"png.dialog.icon.神器底"});
    CONTROL(Image, _mcEquipLock, at(20, 20, 64, 64).in(_mcEquip5), {"png.dialog.icon.锁定"});
    DECOR(Words, at(0, 106, 104, 28).in(_mcEquip5), {"png.dialog.txt.神器"});
    /* Wider than its slot by 8 on either side, with the same middle at 1130. It is not a child of
       _mcEquip5, so hiding that box leaves the icon on screen. Frames are cut by a height of 120
       and not by a number of rows. */
    CONTROL(Clip, _mcEquip5Icon, at(1070, 408, 120, 120), {.frameHeight = 120});

    CONTROL(Box, _mcRelationsInfo, at(524, 564, 684, 110));
    DECOR(Plate, at(0, 0, 684, 110).in(_mcRelationsInfo), {Plate::Well});
    DECOR(Words, at(18, 35, 90, 40).in(_mcRelationsInfo), {"png.dialog.txt.组合"});
    /* Six strips fill three columns and two rows, 3 × 176 + 2 × 8 = 544 wide, which leaves 18 at
       the right as at the left. Places without a relation are kept, so the grid holds its shape. */
    CONTROL(Relations, _mcRelations, at(122, 16).in(_mcRelationsInfo).noInput(), {.columns = 3, .rows = 2, .spaceX = 8, .spaceY = 10, .scrolls = false, .keepEmpty = true});
};
