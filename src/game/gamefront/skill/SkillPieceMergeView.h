#pragma once

#include "game/common/group/skill/SkillPieceListItemView.h"
#include "game/ui/gamefront/skill/SkillPieceMergeUI.h"

/// One set's fragments on a circle around their skill. A missing one is fought for; a full set is composed.
class SkillPieceMergeView : public SkillPieceMergeUI {
public:
    SkillPieceMergeView();

    void setDataSource(const SkillSetRow& row);

private:
    void onRender(SkillFragmentUI& cell, const QString& key, int index);
    void fightFor(int number);
    void onFought(const QString& setId, const Value& result);
    void compose();

    Ref<PieceSkillVO> set;
};
