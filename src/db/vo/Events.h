#pragma once

#include "db/vo/VOBase.h"

/// A bonus programme and its tiers.
struct StickVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<StickSettingVO>, settings);
    FIELD(double, vip);
    FIELD(double, m2);

    QString getTitle() const { return picture(".png"); }
};

struct StickSettingVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, cname);
    FIELD(double, require);
    FIELD(Records<StickBonusVO>, rewards);
};

struct StickBonusVO : RewardRow {
    RECORD(RewardRow);
};

/// A banquet window, open while starttime ≤ local hour < endtime.
struct StickCallbackVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, starttime);
    FIELD(double, endtime);
    FIELD(double, action);
};

struct HomeworkVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, times);
    FIELD(double, score);
    FIELD(Ref<ActionVO>, action);
    FIELD(Ref<DialogVO>, dialog);
};

struct ActivityVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, level);
    FIELD(QString, limit);
    /// The campaign whose running lights the entry's dot, if any.
    FIELD(Ref<VOBase>, action);

    QString getIcon() const override { return picture(".png"); }
    QString getBlack() const { return picture("_black.png"); }
};

struct LevelRewardVO : RewardVO {
    RECORD(RewardVO);
    FIELD(Texts, desc);
    /// A row whose item is a task unlocks a feature.
    FIELD(Records<VoteBonusVO>, rewards);
    FIELD(double, shakem1);
};

struct CeleTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
};

/// One day of the opening carnival.
struct FestivityVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<FestivityItemVO>, settings);
};

/// What the parameters mean depends on the condition.
struct FestivityGoal : VOBase {
    RECORD(VOBase);
    FIELD(double, param1);
    FIELD(double, param2);
};

struct FestivityItemVO : FestivityGoal {
    RECORD(FestivityGoal);
    FIELD(Ref<FestivityCondVO>, cond);
    FIELD(Records<FestivityBonusVO>, rewards);
};

struct FestivityBonusVO : RewardRow {
    RECORD(RewardRow);
};

struct FestivityCondVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    /// Progress is the player's `festivitystat` entry under this `uuid`.
    FIELD(bool, stat);
    FIELD(Ref<FestivityTagVO>, festivitytag);
};

struct FestivityTagVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".png"); }
};

struct FestivityArchiveVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<FestivityArchiveItemVO>, settings);
    FIELD(Ref<FestivityCondVO>, cond);
};

struct FestivityArchiveItemVO : FestivityGoal {
    RECORD(FestivityGoal);
    FIELD(Records<FestivityBonusVO>, rewards);
};

struct InviteVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, amount);
    FIELD(double, level);
    FIELD(Records<InviteBonusVO>, rewards);

    QString getIcon() const override { return picture(".jpg"); }
};

struct InviteBonusVO : RewardRow {
    RECORD(RewardRow);
};
