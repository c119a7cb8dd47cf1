#pragma once

#include "game/ui/gamefront/config/wiki/WikiUI.h"

#include <map>

/// The encyclopedia of every hero, piece of equipment and skill.
class WikiView : public WikiUI {
public:
    WikiView();

    void init();

private:
    void showKind(int kind);
    void showGroup(int group);

    /// By top and side tab. The static data never changes.
    std::map<std::pair<int, int>, Records<VOBase>> lists;
};
