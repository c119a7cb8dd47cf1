/*
 * Shows one fighter's head and name and slides the life bar to the current share, choosing the
 * bar's skin and the cross again at each step of the slide.
 */
#include "game/gamefront/battle/fight/FighterIconView.h"

#include "game/gamefront/battle/fight/FightRules.h"

void FighterIconView::setDataSource(const Ref<PKHeroVO>& fighter) {
    setVisible(bool(fighter));
    // Another fighter starts from an empty bar, so the slide below fills it from 0.
    if (std::exchange(entry, fighter) != fighter)
        _mcLife.setValue(0);
    if (!fighter)
        return;
    const auto character = characterOf(*fighter);
    _mcHead.setSkin(character ? character->getIcon() : QString());
    _tfName.setText(character ? character->name : QString());

    const double share = lifeShareOf(fighter);
    const auto followBar = [this, share] {
        _mcLife.setSkin(_mcLife.value() <= 1.0 / 3 ? "png.battle.progress_life2" : "png.battle.progress_life1");
        // A bar that is about to fill does not flash the cross.
        _mcDead.setVisible(_mcLife.value() <= 0 && share <= 0);
    };
    // Gives the starting value its skin and cross before the slide moves.
    followBar();
    tween(_mcLife, 0.3, {.value = share, .onUpdate = followBar});
}
