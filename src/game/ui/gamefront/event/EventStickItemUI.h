/*
 * Lays out a pane with a purchase header above a scrolling list of reward steps. The header has
 * two forms: a description that uses its full height, or a shorter one with a reset countdown
 * beneath it. In the header and in the steps alike, a button and a stamp share one spot and take
 * turns.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct StickStepUI : UIClip {
    StickStepUI()
        : UIClip(890, 140) {}
    DECOR(Plate, at(0, 0, 890, 140), {Plate::Card});
    CONTROL(Heading, _tfDesc, at(36, 18, 196, 104), {.align = Align::Center, .wrap = true, .middle = true});
    CONTROL(RewardList, _mcItemList, at(264, 18), {.columns = 4, .spaceX = 10, .cellScale = 0.8, .horizontal = true});
    CONTROL(PlateButton, _btnUse, at(720, 39, 156, 62));
    CONTROL(Icon, _imgPullEnd, at(720, 22, 156, 96), {stamp::claimed});
};

struct EventStickItemUI : UIClip {
    using Steps = List<StickStepUI, Ref<StickSettingVO>>;
    /* Heights for _tfDesc, which starts at 12. With 104 it ends at 116; with 68 it ends at 80 and
       leaves the lower band to the countdown at 76. */
    static constexpr double headerAlone = 104, headerAboveClock = 68;

    DECOR(Plate, at(0, 0, 914, 128), {Plate::Card});
    CONTROL(Icon, _mcTitle, at(12, 10, 390, 108));
    CONTROL(Label, _tfDesc, at(420, 12, 300, headerAlone), {.size = theme::heading, .wrap = true, .middle = true});
    CONTROL(Box, _mcDaily, at(640, 0));
    CONTROL(BitmapText, _tfCost, at(0, 22).in(_mcDaily), {.glyphs = glyphs::large});
    /* The negative offset is deliberate: 640 - 220 = 420, the left edge of _tfDesc, while the box
       itself starts further right at the cost. */
    DECOR(Label, at(-220, 76, 140, 36).in(_mcDaily), {.text = "重置倒计时：", .colour = theme::faint});
    CONTROL(Label, _tfTime, at(-80, 76, 200, 36).in(_mcDaily), {.colour = theme::jade});
    CONTROL(Box, _mcBtn, at(732, 33));
    CONTROL(PlateButton, _btnBuy, at(0, 0, 156, 62).in(_mcBtn), {.tone = Tone::Red});
    /* Stands outside _mcBtn, so hiding that box removes the button and leaves the stamp. */
    CONTROL(Icon, _mcBuyed, at(732, 16, 156, 96), {stamp::bought});
    DECOR(Plate, at(0, 136, 914, 454), {Plate::Well});
    CONTROL(Steps, _mcList, at(12, 147), {.rows = 3, .spaceY = 6});
};
