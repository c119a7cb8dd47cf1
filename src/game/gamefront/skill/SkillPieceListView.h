#pragma once

#include "game/ui/gamefront/skill/SkillPieceUI.h"
#include "routes/skill.h"

/// A row for each set of which a fragment is held, with its largest count: the best grade first, then the smallest
/// count.
CheckedList<SkillSetRow> setRowsOf(const Records<ZitemVO>& fragments);

/// The skill sets that the player has begun to collect.
class SkillPieceListView : public SkillPieceUI {
public:
    SkillPieceListView();
    void init(const SkillPieceListArgs& args);

private:
    void showSets();
    void showTokens();

    QString selectedSet;
};
