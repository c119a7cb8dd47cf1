/*
 * Lays out the ladder screen: a side column with the shop button, cooldown and free attempts, and
 * a tabbed well on the right. The well holds two lists over nearly the same area, opponent rows
 * and reward bands, and the bands start hidden. Whoever handles the tabs must therefore show one
 * list and hide the other.
 */
#pragma once

#include "game/common/component/PageCutView.h"
#include "game/common/group/hero/HeroItemView.h"
#include "game/common/group/item/EveryItemView.h"
#include "game/ui/common/group/battle/PVPListItemUI.h"

struct LadderRowUI : UIClip {
    LadderRowUI()
        : UIClip(428, 156) {}
    CONTROL(PVPListItemView, _mcInfo, at());
    CONTROL(HeroItemView, _mcHero, at(16, 13));
    CONTROL(PlateButton, _btnUse, at(292, 90, 120, 48));
};

struct LadderBandUI : UIClip {
    /* The two reward cells sit at x = 12 and x = 36. centredX is their midpoint, (12 + 36) / 2 =
       24, which suits a band with a single reward. */
    static constexpr double centredX = 24, staggeredX = 12;

    LadderBandUI()
        : UIClip(139, 492) {}
    DECOR(Image, at(0, 0, 139, 492), {"png.dialog.ladder.旌旗"});
    DECOR(Words, at(14, 38, 111, 24), {"png.dialog.txt.需要昨日排名"});
    CONTROL(Heading, _tfName, at(12, 70, 115, 48), {.size = theme::banner, .align = Align::Center});
    CONTROL(EveryItemView, _mcInfo0, at(staggeredX, 150).scaled(0.7));
    CONTROL(EveryItemView, _mcInfo1, at(36, 252).scaled(0.7));
    CONTROL(PlateButton, _btnGet, at(12, 364, 115, 54), {.tone = Tone::Orange});
    /* These words are a sibling of _btnGet, not its child, so hiding the button alone leaves them
       on screen. _btnGet, _mcTxt and _mcHave share the centre (69.5, 391). */
    CONTROL(Words, _mcTxt, at(32, 375, 75, 32), {"png.dialog.txt.领取"});
    CONTROL(Icon, _mcHave, at(14, 358, 111, 66).hidden(), {"png.dialog.icon.未达成"});
};

struct PVPListUI : UIPanel {
    using Rows = List<LadderRowUI, Value>;
    using Bands = List<LadderBandUI, Ref<LadderScoreVO>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.争霸"});
    DECOR(Image, at(54, 100, 272, 580), {"png.dialog.ladder.天梯"});
    CONTROL(Button, _btnBuy, at(66, 112, 96, 96), {"png.dialog.btn.积分商城"});
    /* The cooldown parts are placed relative to this box, so moving or hiding it affects them
       together. */
    CONTROL(Box, _mcCD, at(74, 556));
    DECOR(Plate, at(0, 0, 232, 48).in(_mcCD), {Plate::Strip});
    DECOR(Words, at(12, 9, 116, 30).in(_mcCD), {"png.dialog.txt.争霸冷却"});
    CONTROL(BitmapText, _tfCountdown, at(136, 6, 120, 52).in(_mcCD).scaled(0.7), {.glyphs = glyphs::red, .align = Align::Center, .spaceX = -6});
    CONTROL(Box, _mcTokenBox, at(74, 612));
    DECOR(Plate, at(0, 0, 232, 48).in(_mcTokenBox), {Plate::Strip});
    DECOR(Icon, at(10, 4, 40, 40).in(_mcTokenBox), {"png.dialog.icon.挑战4"});
    DECOR(Label, at(56, 0, 100, 48).in(_mcTokenBox), {.text = "免费次数"});
    CONTROL(Heading, _tfTimes, at(156, 0, 64, 48).in(_mcTokenBox), {.size = theme::title, .align = Align::Center});

    CONTROL(TabBar, _mcTab, at(352, 106), {.labels = {"争霸", "排行", "排名奖励"}});
    DECOR(Plate, at(336, 158, 890, 522), {Plate::Well});
    /* The area fits the cells exactly: 2 * 428 + 10 = 866 wide and 3 * 156 + 2 * 12 = 492 high.
       Change a row's size and this must follow. */
    CONTROL(Rows, _mcBattles, at(348, 173, 866, 492), {.columns = 2, .rows = 3, .spaceX = 10, .spaceY = 12});
    /* Six bands of 139 with five gaps of 6 give the width of 864. */
    CONTROL(Bands, _mcScores, at(349, 173, 864, 492).hidden(), {.columns = 6, .rows = 1, .spaceX = 6, .horizontal = true});
    CONTROL(PageCutView, _mcPage, at(930, 96));
};
