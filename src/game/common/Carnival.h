#pragma once

#include "game/common/Claim.h"
#include "game/common/Goals.h"

/// The goal event of a server's first ten days.
namespace Carnival {

/// The midnight at which it ends.
double endTime();
/// 1 on the day of the opening; it goes on counting after the end.
int dayNumber();

/// A goal as it stood when it was evaluated. Whether it is claimed is always read afresh.
struct Goal {
    Ref<FestivityItemVO> info;
    Utils::GoalProgress progress;
    /// Its day has come.
    bool past = false;

    Claim claim() const;
    /// Reached and unclaimed, whatever the day.
    bool waits() const;
    bool isHeroGift() const;
};
using GoalList = CheckedList<Goal>;

struct Page {
    Ref<FestivityTagVO> tagInfo;
    GoalList list;

    bool isHalfPrice() const { return tagInfo->uuid == u"8"; }
    /// The hero gifts' page leaves out those claimed.
    GoalList listed() const;
};

struct Day {
    GoalList goals;
    bool past = false;

    bool waits() const;
    /// In the order in which the goals first name their tags. A goal without a tag is on none.
    CheckedList<Page> pages() const;
};

CheckedList<Day> evaluateDays();

} // namespace Carnival
