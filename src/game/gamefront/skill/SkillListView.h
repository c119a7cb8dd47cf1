#pragma once

#include "game/ui/gamefront/skill/SkillListUI.h"

/// The player's skills, to sort and filter. Each use decides what a row offers.
class SkillListView : public SkillListUI {
protected:
    SkillListView();

    /// `sortRole` has the grades to leave out.
    void initSkillList(SortOrder sort = SortOrder::Keep, const Texts& sortRole = {});
    virtual void onSkillRender(SkillRowUI& cell, const SkillRow& row) = 0;
    virtual SkillRows findRows() const;
    virtual void onRowsShown() {}

    /// The key of a skill that is not listed.
    QString exceptId;
};
