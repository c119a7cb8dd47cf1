/*
 * Declares a skill list with marks on its rows: it narrows the rows found by the base class and
 * keeps the chosen keys until the callback takes them.
 */
#pragma once

#include "game/gamefront/skill/SkillListView.h"
#include "routes/skill.h"

/// Picks the unworn skills that an enhancement consumes.
class SkillSelectView : public SkillListView {
public:
    SkillSelectView();
    void init(const SkillSelectArgs& args);

private:
    SkillRows findRows() const override;
    void onRowsShown() override;
    void onSkillRender(SkillRowUI& cell, const SkillRow& row) override;
    void toggle(const QString& key);
    void selectRowsInView();
    void confirm();

    Texts selectSkillList;
    Callback<const Texts&> callback;
};
