#pragma once

#include "db/vo/VOBase.h"

/// Reached by charging `m2` in all or, where that is 0, at player level `level`. Most numbers are daily allowances.
struct VipVO : VOBase {
    RECORD(VOBase);
    FIELD(Texts, desc);
    FIELD(double, level);
    FIELD(double, m2);
    FIELD(double, jump);
    FIELD(double, bloody);
    FIELD(double, qualifier);
    FIELD(double, pvp);
    /// Multiplies the price of ordinary goods.
    FIELD(double, rate);
    FIELD(double, daily);
    FIELD(Records<ActionBuyVO>, action);
    FIELD(double, baili);
    FIELD(double, wanli);
    FIELD(double, adviser);
    FIELD(double, qualify1);
    FIELD(double, qualify2);
    FIELD(double, qualify3);
    FIELD(double, shake);
    FIELD(double, worldbosscast);
    FIELD(double, challenge);
    FIELD(double, worship);
    FIELD(Ref<ShopVO>, shop);

    QString getIcon() const override { return picture(".png"); }
};

struct ShopVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<VOBase>, item);
    /// 0 for ordinary goods, -1 for goods bought once, else the days between two purchases.
    FIELD(double, buycd);
    FIELD(Ref<VipVO>, vip);
    FIELD(double, price);
    FIELD(double, value);
};

struct VipActionVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, m2);
    FIELD(double, action);

    QString getIcon() const override { return picture(".png"); }
};

struct ActionBuyVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<VipActionVO>, item);
    FIELD(double, amount);
};

struct GoodsVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<VOBase>, item);
    FIELD(double, price);
};

struct ItemChargeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, price);
    FIELD(double, add);
    FIELD(Values, rewardcharge);
    FIELD(double, rewardm2);
    FIELD(double, rewardamount);
    FIELD(Ref<ItemChargeMonthlyVO>, monthcard);
};

struct ItemChargeTemplateVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Records<ItemChargeVO>, itemcharges);

    QString getIcon() const override { return picture(".jpg"); }
    QString getExtreme() const override { return picture("_extreme.png"); }
};

struct ItemChargeMonthlyVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, duration);
    FIELD(Records<ItemChargeParamVO>, rewards);
    /// Further benefits: records or objects with `item` and `value`.
    FIELD(Values, shop);
    FIELD(Ref<EquipQualityVO>, quality);

    QString getIcon() const override { return picture(".jpg"); }
    QString getExtreme() const override { return picture("_extreme.png"); }
};

struct ItemChargeParamVO : RewardRow {
    RECORD(RewardRow);
};
