/*
 * Lays out the board on which skill fragments are merged: the finished skill in the middle, its
 * fragments around it and the merge button below.
 */
#pragma once

#include "game/common/group/item/WrapItemView.h"
#include "game/common/group/skill/SkillItemView.h"

struct SkillFragmentUI : UIClip {
    SkillFragmentUI()
        : UIClip(104, 104) {}
    CONTROL(WrapPieceSkillView, _mcInfo, at().scaled(0.8));
    CONTROL(Words, _mcText, at(14, 32, 76, 40), {"png.dialog.txt.搜寻"});
};

struct SkillPieceMergeUI : UIClip {
    using Fragments = List<SkillFragmentUI, QString>;
    static constexpr double radius = 180;

    SkillPieceMergeUI()
        : UIClip(824, 588) {}
    DECOR(Plate, at(0, 0, 824, 588));
    DECOR(Image, at(5, 5, 814, 578), {"jpg.dialog.合成"});
    DECOR(Image, centredAt(412, 260, 480, 480), {"png.dialog.残章法阵"});
    CONTROL(SkillDictItemView, _mcDictSkill, at(360, 208).scaled(0.8));
    /* The cells are placed by code, relative to the central skill's corner. At a radius of 180 the
       lowest cell ends at 260 + 180 + 52 = 492, clear of the button at 510. */
    CONTROL(Fragments, _mcSkills, at(360, 208), {.scrolls = false, .free = true});
    CONTROL(PlateButton, _btnCompose, at(322, 510));
    CONTROL(Words, _mcCompose, at(30, 13, 120, 38).in(_btnCompose), {"png.dialog.txt.合成"});
};
