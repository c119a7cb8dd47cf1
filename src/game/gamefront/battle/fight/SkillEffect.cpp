/*
 * Plays a skill's clip at a place on this layer, first loading the clip's library if the skill has
 * no asset yet. The load is tied to `shown`, which `stop` ends.
 */
#include "game/gamefront/battle/fight/SkillEffect.h"

#include "assets/Loader.h"
#include "game/Game.h"
#include "game/gamefront/battle/fight/FightRules.h"
#include "ui/SpriteClip.h"

void SkillEffect::loadSkill(const QString& skillId, QPointF place) {
    const auto named = skillNamed(skillId);
    // An id that names no skill falls back to the first record, and an empty table plays nothing.
    const auto skill = named ? named : App::db->skill.value(0);
    if (!skill)
        return;
    if (App::asset->has(skill->id))
        return play(skill->id, place);
    App::loader->loadLibrary(skill->getAnimation(), {shown, [this, skill, place] { play(skill->id, place); }});
}

void SkillEffect::stop() {
    shown.end();
    gc();
}

void SkillEffect::play(const QString& clipName, QPointF place) {
    const auto sprite = App::asset->sprite(clipName);
    if (!sprite)
        return;
    auto& clip = add<SpriteClip>(at(place.x(), place.y()).scaled(1.5), {sprite});
    clip.name = clipName;
    clip.onEnd = [&clip] { clip.removeFromParent(); };
}
