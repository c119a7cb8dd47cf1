#pragma once

#include "game/common/group/item/ItemCell.h"

// What the player's two runs of the trial tower call for.
namespace Tower {

enum class Step { Start, FirstBonus, Draw, Enhance, Battle, Result };

struct Position {
    Step step;
    /// Missing at the start and at the result.
    Ref<CampaignBloodVO> run;
};

Position position();
/// In percent.
int firstBonus();
/// Why yesterday's journey cannot be replayed; empty when it can.
QString jumpRefusal();

struct Draw {
    /// The number of the heading's picture.
    enum Kind { Full = 1, AlreadyDrawn, ExtraStars } kind;
    CheckedList<ItemEntry> lines;
};

/// A stage that the first run has drawn pays the second only for further stars.
Draw drawOf(const Ref<CampaignBloodVO>& run);

/// Both runs must exist for these two.
Ref<CampaignBloodVO> bestRun();
/// The stage rewards of the better run, and the copper of both.
CheckedList<ItemEntry> totals();

/// 0 when the run's stage group is unknown.
int stageOf(const CampaignBloodVO& run);

} // namespace Tower
