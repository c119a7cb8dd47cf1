/*
 * Describes the rows behind the ladder, the timed campaigns, the world boss and the qualifier.
 * Line-ups are lists of rows derived from FighterRow and prizes are lists derived from RewardRow,
 * so shared code can treat them alike whatever contest they belong to. Score and damage tables map
 * a from … to range to a result. Shops and prices refer to items and currencies by Ref.
 */
#pragma once

#include "db/vo/VOBase.h"

/// A robot opponent.
struct LadderVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, from);
    FIELD(double, to);
    FIELD(double, enhance);
    FIELD(Records<WarElementVO>, fighters);
    // Both effects are ordinary TechVO records; only the field tells a gain from a handicap.
    FIELD(Ref<TechVO>, buf);
    FIELD(Ref<TechVO>, debuf);

    QString getIcon() const override { return picture(".png"); }
};

struct WarElementVO : FighterRow {
    RECORD(FighterRow);
};

// A band of the ladder: the range from … to selects the score and the rewards together.
struct LadderScoreVO : VOBase {
    RECORD(VOBase);
    FIELD(double, from);
    FIELD(double, to);
    FIELD(double, score);
    FIELD(Records<LadderBonusVO>, rewards);

    QString getIcon() const override { return picture(".png"); }
};

struct LadderBonusVO : RewardRow {
    RECORD(RewardRow);
};

// Grants one item directly instead of a list of reward rows.
struct LadderRewardVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<VOBase>, item);
    FIELD(double, amount);
    /// The rank needed.
    FIELD(double, ladder);

    QString getIcon() const override { return picture(".png"); }
};

// Shaped like LadderRewardVO, but with `score` in place of the rank.
struct LadderShopVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<VOBase>, item);
    FIELD(double, amount);
    FIELD(double, score);

    QString getIcon() const override { return picture(".png"); }
};

/// A timed server campaign: the arena seats, the tournament or the world boss.
struct CampaignVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    /// The player level needed.
    FIELD(double, precon);
    FIELD(QString, wday);
    // The start is split over two fields: 20 here and 30 in `startmin` mean 20:30, and a
    // `duration` of 45 then ends at 21:15.
    FIELD(double, starthour);
    FIELD(double, startmin);
    /// Minutes.
    FIELD(double, duration);
    FIELD(double, preparetime);
    FIELD(double, refreshpet);
    FIELD(double, attackcd);
    FIELD(double, clearcd);
    FIELD(double, cast);
    FIELD(double, worship);
    FIELD(Records<CampaignRankVO>, ranks);

    QString getIcon() const override { return picture(".png"); }
    // Takes a second image beside the icon, told apart by the suffix.
    QString getRule() const { return picture("_rule.png"); }
};

// Declares no rank number, so the rank must come from the record's place in `ranks` or from what
// VOBase holds.
struct CampaignRankVO : VOBase {
    RECORD(VOBase);
    FIELD(Records<CampaignRewardVO>, rewards);
};

struct CampaignRewardVO : RewardRow {
    RECORD(RewardRow);
};

struct CampaignElementVO : FighterRow {
    RECORD(FighterRow);
};

struct WorldBossVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<WorldBossElementVO>, fighters);
    FIELD(QString, kill);
    // Plain values rather than typed records, unlike `fighters`, so a reader must check what an
    // entry holds.
    FIELD(Values, bonus);

    QString getIcon() const override { return picture(".png"); }
};

struct WorldBossElementVO : FighterRow {
    RECORD(FighterRow);
};

// Maps a range of damage to an amount of `m2`.
struct WorldBossHurtVO : VOBase {
    RECORD(VOBase);
    FIELD(double, from);
    FIELD(double, to);
    FIELD(double, m2);

    QString getIcon() const override { return picture(".png"); }
};

struct WorldBossBonusVO : VOBase {
    RECORD(VOBase);
    FIELD(Records<WorldBossRewardVO>, rewards);
};

struct WorldBossRewardVO : RewardRow {
    RECORD(RewardRow);
};

struct QualifierEhanceVO : VOBase {
    RECORD(VOBase);
    FIELD(double, enhance);
    /// The price of each successive use.
    FIELD(Records<EnhanceCostVO>, costs);

    QString getIcon() const override { return picture(".png"); }
};

// The currency is named per step, so successive uses may be paid for in different currencies.
struct EnhanceCostVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<AttrUseVO>, costtype);
    FIELD(double, amount);
};

struct QualifierShopVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<VOBase>, item);
    FIELD(double, amount);
    FIELD(double, score);
    FIELD(double, limit);

    QString getIcon() const override { return picture(".png"); }
};

struct QualifierWinVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, notice);
    FIELD(double, score);

    QString getIcon() const override { return picture(".png"); }
};
