/*
 * Compares the player's level with the one required; reaching it exactly is enough, and an unset
 * level counts as 0.
 */
#include "game/common/LevelGate.h"

#include "game/Game.h"

bool passLevelGate(double level) {
    const bool locked = orZero(App::db->passport->level) < level;
    if (locked)
        App::dialog->alert("本功能需要玩家等级 " + toText(level) + " 级后开启。");
    return !locked;
}

bool passLevelGate(const Ref<DialogVO>& feature) {
    return !feature || passLevelGate(feature->level);
}
