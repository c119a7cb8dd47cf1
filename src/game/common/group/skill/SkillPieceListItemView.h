#pragma once

#include "game/ui/common/group/skill/SkillPieceItemUI.h"

struct SkillSetRow {
    /// A skill set's id.
    QString id;
    double amount = 0;
};

/// A skill set's row, with how often it can be composed.
class SkillPieceListItemView : public SkillPieceItemUI {
public:
    void setDataSource(const SkillSetRow& row);
};
