#pragma once

#include "game/common/group/item/ItemCell.h"

namespace CelebrationRules {

/// The rewards of one threshold, day or place.
struct Tier {
    double require = 0;
    CheckedList<ItemEntry> rewards;
};

/// "supply" for "celetype_supply".
inline QString kindOf(const CelebrationVO& celebration) {
    return celebration.celetype.section(u'_', 1);
}
/// The player claims it tier by tier.
bool isTiered(const CelebrationVO& celebration);
/// In ascending order.
CheckedList<Tier> tiersOf(const CelebrationVO& celebration);
/// The run of days or the total that the tiers measure.
double statOf(const Ref<CelebrationVO>& celebration);
/// Under the celebration's id or its kind's.
bool isClaimed(const CelebrationVO& celebration, const Tier& tier);

/// The kind's name.
QString labelOf(const CelebrationVO& celebration);
/// The record's description, followed by where the player stands.
QString descriptionOf(const Ref<CelebrationVO>& celebration);
/// What the row of cells shows: the rewards, the refund or the finance goods.
CheckedList<ItemEntry> goodsOf(const CelebrationVO& celebration);

} // namespace CelebrationRules
