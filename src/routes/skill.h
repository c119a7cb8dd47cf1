#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

/// Either a static skill at a level, or an owned one.
struct SkillInfoArgs {
    Ref<SkillVO> skillInfo;
    int skillLevel = 1;
    QString skillId;
    /// The owner of `skillId`; without one, the player.
    Ref<PassportVO> player;
};

/// An owned skill and, where it matters, a hero's slot. The card passes it on to the screens that it opens.
struct SkillSlotArgs {
    /// 0 is the innate slot.
    int pos = 0;
    QString heroId;
    /// Empty for an empty slot.
    QString skillId;
    /// The opener's redraw.
    Callback<> callback;
    /// For the card only: a static skill to show instead, or the owner of `skillId`.
    SkillInfoArgs other;
};

struct SkillSelectArgs {
    static constexpr int most = 6;

    /// The skill being enhanced, which is left out.
    QString skillId;
    /// The keys of the skills chosen as material.
    Texts selectSkillList;
    Callback<const Texts&> callback;
};

struct SkillPieceListArgs {
    /// The set to select; without one, the first.
    QString id;

    static SkillPieceListArgs from(const Value& params) { return {params.isText() ? params.text() : QString()}; }
};

ROUTE(SkillInfoView, "skill.SkillInfoView", SkillInfoArgs);
ROUTE(SkillShipInfoView, "skill.SkillShipInfoView", SkillSlotArgs);
ROUTE(SkillListAddView, "skill.SkillListAddView", SkillSlotArgs);
ROUTE(SkillUpgradeView, "skill.SkillUpgradeView", SkillSlotArgs);
ROUTE(SkillListUpgradeView, "skill.SkillListUpgradeView", NoArgs);
ROUTE(SkillSelectView, "skill.SkillSelectView", SkillSelectArgs);
ROUTE(SkillPieceListView, "skill.SkillPieceListView", SkillPieceListArgs);
