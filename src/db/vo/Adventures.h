/*
 * Describes the rows behind the trial tower, worship, the treasure shop, the mini-game adventures,
 * the lottery and vote rewards. A struct names its base in RECORD and its columns in FIELD; Ref
 * leads to one other record and Records to a list of them, so readers walk from a parent to its
 * rows. Several types are used above their definitions, so their names must already be declared by
 * what VOBase.h brings in. Apart from picture paths there is no behaviour here.
 */
#pragma once

#include "db/vo/VOBase.h"

/// The trial tower's players from `level` up, who field `stageamount` heroes.
struct BloodyGroupVO : RewardVO {
    RECORD(RewardVO);
    FIELD(QString, desc);
    FIELD(double, stageamount);
    FIELD(double, level);
};

struct BloodyStageVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<BloodyBonusVO>, rewards);
};

// Joins a stage to a player group, so the same stage can have another `herolevel` and `m1rate` for
// each group.
struct BloodyStageGroupVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<BloodyStageVO>, stage);
    FIELD(Ref<BloodyGroupVO>, group);
    FIELD(double, herolevel);
    FIELD(double, m1rate);

    QString getIcon() const override { return picture(".png"); }
};

struct BloodyDifficultyVO : RewardVO {
    RECORD(RewardVO);
    FIELD(QString, desc);
    FIELD(double, staramount);
    FIELD(Values, elements);
};

// Holds no number itself: the gain and its star cost stand in `select`, so records for different
// attributes can share one choice.
struct BloodyEnhanceVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<AttrHeroVO>, attrhero);
    FIELD(Ref<BloodySelectVO>, select);
};

struct BloodySelectVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, enhance);
    FIELD(double, starcost);
};

// The amount belongs to the pair of `ladder` and `group`; neither alone picks the row.
struct BloodyRewardVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<BloodyLadderVO>, ladder);
    FIELD(Ref<BloodyGroupVO>, group);
    FIELD(double, m2);
};

struct BloodyLadderVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
};

struct BloodyElementVO : VOBase {
    RECORD(VOBase);
    FIELD(Values, hero);
    FIELD(double, attack);
    FIELD(double, defense);
    FIELD(double, troop);
    FIELD(double, momentum);
};

// Adds no field, but gives BloodyStageVO's list a type of its own, whose alias textForm() writes.
struct BloodyBonusVO : RewardRow {
    RECORD(RewardRow);
};

struct WorshipVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<WorshipSettingVO>, rewards);

    QString getIcon() const override { return picture(".jpg"); }
};

// A tier of WorshipVO: the threshold is here, the prizes one level further down.
struct WorshipSettingVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, cname);
    FIELD(double, require);
    FIELD(Records<WorshipBonusVO>, rewards);
};

struct WorshipBonusVO : RewardRow {
    RECORD(RewardRow);
};

/// An offer of the treasure shop: `amount` of `item` for `value` of `cost`.
struct TaobaoVO : VOBase {
    RECORD(VOBase);
    // Typed as VOBase, so the goods may come from different tables, while `cost` must be an
    // AttrUseVO.
    FIELD(Ref<VOBase>, item);
    FIELD(Ref<AttrUseVO>, cost);
    FIELD(double, value);
    FIELD(double, amount);
    FIELD(double, weight);
};

struct AdventureMissionVO : AdventureGameVO {
    RECORD(AdventureGameVO);
    FIELD(Records<MissionVO>, missions);

    QString getIcon() const override { return picture(".jpg"); }
    QString getTitle() const override { return picture(".png"); }
};

// Hangs its rewards directly on the adventure, whereas AdventureMissionVO reaches them through its
// missions.
struct AdventureRandomVO : AdventureGameVO {
    RECORD(AdventureGameVO);
    FIELD(Records<AdventureBonusVO>, rewards);

    QString getIcon() const override { return picture(".jpg"); }
    QString getTitle() const override { return picture(".png"); }
};

struct MissionVO : VOBase {
    RECORD(VOBase);
    FIELD(double, condition);
    /// The level's parameters, which each mini-game defines.
    FIELD(Value, extra);
    FIELD(QString, desc);
    FIELD(Records<MissionBonusVO>, rewards);
};

struct MissionBonusVO : RewardRow {
    RECORD(RewardRow);
};

struct AdventureBonusVO : RewardRow {
    RECORD(RewardRow);
    FIELD(double, min);
    FIELD(double, weight);
};

struct LotteryVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<LotteryBonusVO>, rewards);
    FIELD(Ref<AttrUseVO>, bidtype);
    FIELD(double, m2);

    QString getIcon() const override { return picture(".jpg"); }
    // Not marked override, so the compiler does not check it against a base.
    QString getTitle() const { return picture(".png"); }
};

// Not a RewardRow: the prize is `m2` of `bonustype`, so code written for reward rows cannot take
// it.
struct LotteryBonusVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<AttrUseVO>, bonustype);
    FIELD(double, m2);
    FIELD(double, weight);
};

struct VoteRewardVO : RewardVO {
    RECORD(RewardVO);
    FIELD(QString, desc);
    FIELD(Records<VoteBonusVO>, rewards);
};

// LevelRewardVO in Events.h lists these rows too, so a change here also reaches the level rewards.
struct VoteBonusVO : RewardRow {
    RECORD(RewardRow);
};
