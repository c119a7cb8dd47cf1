#pragma once

#include "db/vo/VOBase.h"

struct EquipVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<EquipQualityVO>, quality);
    FIELD(Ref<EquipTypeVO>, type);
    FIELD(double, point);
    FIELD(double, upPoint);
    FIELD(Records<EquipSpecialVO>, special);
    FIELD(double, sale);
    /// Lifetime in minutes; 0 is permanent.
    FIELD(double, timeout);

    QString getIcon() const override { return picture(".jpg"); }
    QString getExtreme() const override { return picture("_extreme.png"); }
    QString getEffect() const { return picture("_effect.png"); }
};

struct EquipQualityVO : QualityVO {
    RECORD(QualityVO);
    FIELD(double, rate);
    FIELD(double, order);
    FIELD(Values, items);
};

struct EquipTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    /// Without one, the equipment has `special` bonuses instead of a main value.
    FIELD(Ref<AttrHeroVO>, enhance);
    FIELD(double, rate);

    QString getIcon() const override { return picture(".png"); }
};

struct EquipSpecialVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<AttrHeroVO>, enhance);
    FIELD(double, point);
    FIELD(double, upPoint);
};

/// `uuid` is the stage; the costs are those of smelting up to it.
struct EquipStageVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, enhance);
    FIELD(Ref<EquipMaterialVO>, material);
    FIELD(double, materialamount);
    FIELD(double, pieceamount);

    QString getIcon() const override { return picture(".jpg"); }
};

struct EquipMaterialVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".jpg"); }
};
