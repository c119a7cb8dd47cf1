#pragma once

// What the layouts of the bonus, event, carnival and gift-code screens share.

#include "game/common/group/item/EveryItemView.h"

using RewardList = List<EveryItemView, Ref<RewardRow>>;

namespace stamp {
inline constexpr const char* claimed = "png.dialog.icon.已领取";
inline constexpr const char* bought = "png.dialog.icon.已购买";
inline constexpr const char* locked = "png.dialog.icon.未达成";
} // namespace stamp

/// "第 3 天", as a tab of a selectable list.
struct DayTabUI : UIClip {
    DayTabUI()
        : UIClip(156, 80) {}
    CONTROL(Clip, _mcBg, at(0, 0, 156, 80).named("selectBox"), {.skin = "png.dialog.btn.tab_侧边", .rows = 2, .grid = 20});
    DECOR(Words, at(18, 18, 120, 44), {"png.dialog.txt.第天"});
    CONTROL(BitmapText, _tfDay, at(58, 14, 40, 52), {glyphs::large, Align::Center});
    CONTROL(Plate, _mcToday, at(-3, -3, 162, 86), {Plate::Highlight});
};

struct PortraitProps {
    QString heroId;
};

/// A hero who presents a screen, in front of a halo.
class Portrait : public Node {
public:
    using Props = PortraitProps;
    explicit Portrait(const Props& props);

private:
    void resized() override;

    Icon &halo, &figure;
};
