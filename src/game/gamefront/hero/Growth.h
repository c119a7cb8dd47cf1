#pragma once

#include "db/Records.h"

// The previews of the popups that make a hero grow. Each counts different parts of an attribute, on purpose.
namespace Growth {

struct Change {
    double before = 0, after = 0;

    bool operator==(const Change&) const = default;
};

/// The record that holds the base and growth fields of that stage; nothing when the hero has no such stage.
Ref<VOBase> valuesAt(const Ref<HeroVO>& hero, double stage);
/// The growth grade of such a record.
Ref<HeroGrowupVO> gradeOf(const Ref<VOBase>& values);

/// Training shows base, trained points and the growth of the levels gained.
double trainedValue(const PlayerHeroVO& hero, const AttrHeroVO& attribute);
/// What a pending training does to the attribute, in whole points.
int proposedChange(const Ref<TrainingVO>& training, const AttrHeroVO& attribute);
double potentialAfter(const PlayerHeroVO& hero, const Ref<TrainingVO>& training);

/// Awakening shows the base alone, a tenth higher for each step.
double awakenedValue(const PlayerHeroVO& hero, const AttrHeroVO& attribute, double steps);

/// Advancement shows base and the growth of every level, at the hero's stage and at the next.
Change advancedValue(const PlayerHeroVO& hero, const AttrHeroVO& attribute);

struct Transfer {
    Change level, potential;
};
Transfer transfer(const PlayerHeroVO& target, const PlayerHeroVO& source, double rate);

} // namespace Growth
