/*
 * Lays out an event's detail pane: a description on top and, below it, room for one of three kinds
 * of reward list. Plain item cells, reward tiers and ranked places share the lower area, so the
 * code that fills the pane has to pick one and keep the others out of sight. The offsets in the
 * pane say how far down the description may reach in each case, and the two row lists take their
 * tops from them.
 */
#pragma once

#include "game/gamefront/event/CelebrationRules.h"
#include "game/ui/common/group/RewardParts.h"

struct TierRewardUI : UIClip {
    TierRewardUI()
        : UIClip(226, 104) {}
    DECOR(Plate, at(0, 0, 226, 104), {Plate::Well});
    CONTROL(EveryItemView, _mcInfo, at(7, 7).scaled(0.7));
    CONTROL(Label, _tfName, at(104, 14, 114, 34));
    CONTROL(BitmapText, _tfReward, at(104, 56).scaled(0.5), {.glyphs = glyphs::large});
};

struct EventTierUI : UIClip {
    using Rewards = List<TierRewardUI, ItemEntry>;

    EventTierUI()
        : UIClip(890, 140) {}
    DECOR(Plate, at(0, 0, 890, 140), {Plate::Card});
    CONTROL(Heading, _tfDesc, at(18, 44, 184, 52), {.align = Align::Center});
    // A little wider than two rewards, so that a third shows that there is more.
    CONTROL(Rewards, _mcInfoList, at(210, 18, 500, 104), {.spaceX = 6, .horizontal = true});
    CONTROL(PlateButton, _btnUse, at(720, 39, 156, 62));
    // Shares its centre, (798, 70), with _btnUse, so the stamp stands in for the button and the
    // two are not meant to show together.
    CONTROL(Icon, _imgPullEnd, at(720, 22, 156, 96), {stamp::claimed});
};

struct EventPlaceUI : UIClip {
    using Rewards = List<EveryItemView, ItemEntry>;

    EventPlaceUI()
        : UIClip(890, 140) {}
    DECOR(Plate, at(0, 0, 890, 140), {Plate::Card});
    CONTROL(Icon, _mcRank, at(70, 14, 112, 112));
    CONTROL(Rewards, _mcItems, at(290, 24), {.columns = 4, .rows = 1, .spaceX = 50, .cellScale = 0.7, .scrolls = false});
};

struct EventItemUI : UIClip {
    using Items = List<EveryItemView, ItemEntry>;
    using Tiers = List<EventTierUI, CelebrationRules::Tier>;
    using Places = List<EventPlaceUI, CelebrationRules::Tier>;
    /// Where the description ends and the rewards begin.
    static constexpr double aboveTiers = 128, aboveCells = 310, abovePlaces = 274;

    // The declared sizes fit the plain cells: this plate ends at 310 and _mcWell starts 8 below
    // it, at 318, and runs to 590. The other two arrangements need both moved.
    CONTROL(Plate, _mcBg, at(0, 0, 914, aboveCells), {Plate::Card});
    CONTROL(Portrait, _mcChar, at(650, 8, 240, 258), {"hero_2"});
    CONTROL(Heading, _tfName, at(28, 10, 600, 46), {.size = theme::title});
    DECOR(Divider, at(24, 56, 600));
    CONTROL(TextArea, _tfDesc, at(20, 62, 620, 230), {.size = theme::large, .readOnly = true, .markup = true});
    CONTROL(Plate, _mcWell, at(0, 318, 914, 272), {Plate::Well});
    CONTROL(Items, _mcItem, at(82, 346), {.columns = 5, .spaceX = 25, .horizontal = true, .centred = true});
    CONTROL(PlateButton, _btnGo, at(347, 500, 220, 70));
    CONTROL(Label, _tfTip, at(157, 510, 600, 44), {.size = theme::large, .colour = theme::jade, .align = Align::Center});
    // The top is 128 + 19 = 147, and three rows of 140 with two gaps of 6 end at 579, which is 11
    // short of the pane's 590. The two places start at 293 and end at 579 as well.
    CONTROL(Tiers, _mcRewardList, at(12, aboveTiers + 19), {.rows = 3, .spaceY = 6});
    CONTROL(Places, _mcRankList, at(12, abovePlaces + 19), {.rows = 2, .spaceY = 6});
};
