#pragma once

#include "db/RecordTypes.h"
#include "game/gamefront/battle/fight/Afterimages.h"
#include "game/ui/gamefront/battle/fight/BattleFighterUI.h"

/// One fighter on the field. It animates its own parts; its side moves it about and fades it.
/// Only the fighter's fall hides the view, so no movement can bring a fallen one back.
class BattleFighterView : public BattleFighterUI {
public:
    /// The right side is mirrored, so its texts are mirrored back.
    void setSide(bool left);
    void setDataSource(const Ref<PKHeroVO>& fighter);

    /// `done` runs when the picture is back in place.
    void showAttack(const Ref<SkillVO>& skill, Callback<> done);
    /// Takes the damage from the record's troop.
    void showHurt(double damage, const Ref<SkillVO>& skill);
    /// Takes the buffs off the record as it shows them.
    void showBuffs();
    /// A buff line is on its way or on show, until the view is cleared.
    bool showsBuff() const { return visible() && (buffing || _mcBuff.alpha() > 0); }
    /// On the full-screen panel that holds the field, whose x runs across the screen.
    QRectF buffLine() const;
    double standsAt() const;
    /// Moves the buff line sideways, so that its centre lies there on the screen.
    void placeBuffLine(double centre);
    void gc() override;

private:
    void showWord(std::function<void()> then);
    void lunge(double reach, Callback<> done, std::function<void()> everyFrame = {});
    void showDamage(double points, double delay);
    const Node* screen() const;
    void shake(int step = 0);
    void die();

    Ref<PKHeroVO> entry;
    bool onLeft = true;
    bool buffing = false;
    Afterimages afterimages{*this, _mcHead};
};
