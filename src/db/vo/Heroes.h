#pragma once

#include "db/vo/VOBase.h"

/// A fighter's template. The attributes and their growth hold at stage 0; `upgrades` has those of later stages.
struct HeroVO : CharVO {
    RECORD(CharVO);
    FIELD(Ref<HeroCatVO>, cat);
    FIELD(Records<UpgradeVO>, upgrades);
    FIELD(double, attack);
    FIELD(double, defense);
    FIELD(double, troop);
    FIELD(double, momentum);
    FIELD(bool, recommend);
    FIELD(bool, celebration);
    /// Multiplies the steps of the level curve.
    FIELD(double, initExp);
    FIELD(double, upAttack);
    FIELD(double, upDefense);
    FIELD(double, upTroop);
    FIELD(double, upMomentum);
    FIELD(Ref<SkillVO>, skill);
    FIELD(Ref<HeroForceVO>, force);
    FIELD(Records<RelationVO>, relations);
    FIELD(QString, stickword);

    QString getIcon() const override { return picture(".png"); }
    QString getPic() const override { return picture("_pic.png"); }
    QString getShadow() const override { return picture("_shadow.png"); }
};

struct NpcVO : CharVO {
    RECORD(CharVO);

    QString getIcon() const override { return picture(".png"); }
    QString getPic() const override { return picture("_pic.png"); }
};

struct HeroCatVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<HeroQualityVO>, quality);
    FIELD(Ref<HeroTypeVO>, type);
    FIELD(Records<HeroVO>, heroes);

    QString getIcon() const override { return picture(".png"); }
};

struct HeroQualityVO : QualityVO {
    RECORD(QualityVO);
    FIELD(double, order);
    /// An awakening takes breakNum × (1 + breakRate × awakenings done) souls.
    FIELD(double, breakNum);
    FIELD(double, breakRate);
    FIELD(double, enrollsoul);
    FIELD(double, recruitNum);
    FIELD(double, potential);
    FIELD(double, potentialbreak);
    FIELD(double, breakMax);
    FIELD(Ref<ItemUpgradeVO>, upgradeStone);
    FIELD(double, upgradeAmount);
    /// The quality shown at each stage.
    FIELD(Records<HeroQualityVO>, upgradeQuality);

    QString getStand() const { return picture(".png"); }
};

struct HeroTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<StagePosVO>, stages);

    QString getIcon() const override { return picture(".png"); }
};

/// A line-up slot: the player levels that open it and its partner's place.
struct StagePosVO : VOBase {
    RECORD(VOBase);
    FIELD(double, level);
    FIELD(double, partner);
};

struct HeroForceVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".png"); }
};

/// The grade of heroes whose growth sum lies in from … to.
struct HeroGrowupVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, from);
    FIELD(double, to);

    QString getTxt() const {
        return uuid.isNull() ? QString() : getExtension("ui/img/herogrowup/" + uuid + "_txt.png");
    }
};

struct UpgradeVO : VOBase {
    RECORD(VOBase);
    FIELD(double, initExp);
    FIELD(double, attack);
    FIELD(double, defense);
    FIELD(double, troop);
    FIELD(double, momentum);
    FIELD(double, upAttack);
    FIELD(double, upDefense);
    FIELD(double, upTroop);
    FIELD(double, upMomentum);
};

/// A bond with other heroes or, when there are none, with the thing in `wear`.
struct RelationVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<VOBase>, wear);
    FIELD(Records<HeroVO>, friends);
    FIELD(Ref<AttrHeroVO>, enhance);
    FIELD(double, rate);
};

/// `uuid`, `upfield` and `pfield` name the fields that hold the attribute's base, growth and trained points.
struct AttrHeroVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(QString, upfield);
    FIELD(QString, pfield);
    FIELD(double, order);

    QString getIcon() const override { return picture(".png"); }
};

struct HeroEnrollVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, cost);
    FIELD(Ref<HeroCatVO>, cat);
    FIELD(Records<EnrollRuleVO>, rules);

    QString getIcon() const override { return picture(".png"); }
};

struct EnrollRuleVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<HeroCatVO>, quality);
    FIELD(double, heroscore1);
    FIELD(double, heroscore2);
    FIELD(double, soulscore1);
    FIELD(double, soulscore2);
};

struct HeroTrainingVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, m2);
    FIELD(double, training);
    FIELD(double, times);
    FIELD(Records<XrangeVO>, xrange);

    QString getIcon() const override { return picture(".png"); }
};

struct XrangeVO : VOBase {
    RECORD(VOBase);
    FIELD(double, value);
    FIELD(double, weight);
};

struct ExpConfigVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<UpgradeExpVO>, exps);

    QString getIcon() const override { return picture(".png"); }
};

struct UpgradeExpVO : VOBase {
    RECORD(VOBase);
    FIELD(double, exp);
};

struct TechTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<TechVO>, teches);

    QString getIcon() const override { return picture(".png"); }
};

struct TechVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    /// The bonus for each activated star.
    FIELD(double, rate);
    FIELD(Records<StarVO>, stars);
    FIELD(QString, linecolor);
    FIELD(Ref<TechTypeVO>, techtype);
    FIELD(Ref<AttrHeroVO>, attrhero);

    QString getIcon() const override { return picture(".png"); }
    QString getIcon1() const { return picture(".jpg"); }
    QString getStar() const { return getExtension("ui/img/tech/tech.png"); }
    QString getPic() const { return picture("_bg.png"); }
    QString getPic1() const { return picture("_bg.jpg"); }
};

struct StarVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, starname);
    FIELD(QString, desc);
    FIELD(Ref<AttrHeroVO>, attrhero);
    FIELD(double, basic);
    FIELD(double, m1);
    FIELD(double, level);
    FIELD(double, px);
    FIELD(double, py);
    /// Indexes of the stars that this one is joined to.
    FIELD(Numbers, lines);
};
