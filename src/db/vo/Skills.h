/*
 * Describes skills, their qualities, targets and experience, and the pieces from which skills are
 * composed. A SkillVO refers to its quality, which holds the experience curve and the rule for
 * feeding one skill to another. PieceSkillVO leads from a set of pieces to the finished skill, and
 * PieceWarVO groups such sets.
 */
#pragma once

#include "db/vo/VOBase.h"

struct SkillVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<HeroTypeVO>, type);
    FIELD(Ref<SkillQualityVO>, quality);
    FIELD(Ref<AttrHeroVO>, enhance);
    FIELD(Ref<SkillTargetVO>, target);
    /// The trigger chance at level 1, then its gain a level.
    FIELD(double, incidence);
    // Growth starts after level 1: with an `incidence` of 20 and 2 here, level 5 has 20 + 4 × 2 =
    // 28.
    FIELD(double, incidenceenhance);
    FIELD(double, basic);
    FIELD(double, growth);
    FIELD(double, intval);
    FIELD(double, frames);
    FIELD(double, picX);
    FIELD(double, picY);

    QString getIcon() const override { return picture(".jpg"); }
    QString getPic() const { return picture(".gfx"); }
    QString getExtreme() const override { return picture("_extreme.png"); }
    // Built from `id`, which already includes the table name, and not from `uuid`.
    QString getAnimation() const { return getExtension("ui/swf/skill/" + id + ".swf"); }
};

struct SkillQualityVO : QualityVO {
    RECORD(QualityVO);
    /// Fed to another skill, one of this quality gives its experience × rate + exp.
    FIELD(double, exp);
    // Applies to the skill being fed: 300 experience at rate 0.5 with an `exp` of 100 gives 250.
    FIELD(double, rate);
    FIELD(Values, items);
    FIELD(Records<UpgradeExpVO>, exps);
};

struct SkillTargetVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".png"); }
};

// The experience depends on grade and quality together, so a lookup must match both.
struct SkillExpVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<SkillGradeVO>, grade);
    FIELD(Ref<SkillQualityVO>, quality);
    FIELD(double, exp);

    QString getIcon() const override { return picture(".png"); }
};

struct SkillGradeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".png"); }
};

/// The pieces, numbered 1 … amount, that compose the skill of the same `uuid`.
struct PieceSkillVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<SkillVO>, skill);
    // Numbering starts at 1, so an `amount` of 4 makes 4 the last piece, not 3.
    FIELD(double, amount);
    FIELD(Ref<PieceVO>, piece);

    // Borrows the finished skill's image through the shared `uuid`, adding the skill_ prefix that
    // `uuid` lacks.
    QString getIcon() const override { return getExtension("ui/img/skill/skill_" + uuid + ".jpg"); }
};

struct PieceVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<PieceIconVO>, icons);

    QString getIcon() const override { return picture(".png"); }
};

struct PieceIconVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".jpg"); }
};

struct PieceWarVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<PieceSkillVO>, pieces);
    // Text, unlike the numeric `level` of other records, so it needs converting before any
    // comparison with a number.
    FIELD(QString, level);

    QString getIcon() const override { return picture(".png"); }
};
