#pragma once

#include "ui/View.h"

/// The layer on which the skills' animation clips play.
class SkillEffect : public View {
public:
    /// A plain attack has the first skill's clip. The clip's file is loaded when it is first needed.
    void loadSkill(const QString& skillId, QPointF place);
    /// Removes the clips that are playing; one that is still loading will play.
    void gc() override { removeChildren(); }
    /// Also gives up those that are loading.
    void stop();

private:
    void play(const QString& clipName, QPointF place);
};
