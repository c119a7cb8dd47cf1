/*
 * Describes currencies, bag categories and the things a player can own or open. BagItemVO gives
 * bag items their description, quality and default pictures, and the item kinds derived from it
 * add what using or opening them needs. Boxes lead to their contents through lists of parameter
 * rows, some derived from RewardRow and some with their own item and amount. Currencies are
 * AttrUseVO records, to which items here and prices in other headers refer.
 */
#pragma once

#include "db/vo/VOBase.h"

/// A currency or counter.
struct AttrUseVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    /// The cap.
    FIELD(double, initvalue);
    FIELD(double, exp);
    FIELD(double, recover);

    QString getIcon() const override { return picture(".jpg"); }
    // Differs from getIcon() only in the extension, so the two images share a stem and changing a
    // suffix swaps one for the other.
    QString getIconbg() const { return picture(".png"); }
    QString getExtreme() const override { return picture("_extreme.png"); }
};

struct PropTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<BagTypeVO>, bagtype);
    FIELD(Ref<EquipQualityVO>, quality);

    QString getIcon() const override { return picture(".jpg"); }
};

struct BagTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(bool, pileup);
    FIELD(Ref<PassportVO>, store);

    QString getIcon() const override { return picture(".png"); }
};

/// What the things kept in the bag share.
struct BagItemVO : ItemVO {
    RECORD(ItemVO);
    FIELD(QString, desc);
    FIELD(Ref<EquipQualityVO>, quality);

    QString getIcon() const override { return picture(".jpg"); }
    QString getExtreme() const override { return picture("_extreme.png"); }
};

// Stands for `value` of the currency `item`.
struct ItemUseVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(Ref<AttrUseVO>, item);
    FIELD(double, value);
};

struct ItemOpenBoxVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(Records<ItemOpenBoxParamVO>, rewards);
};

// Derives from VOBase and declares `item` and `amount` itself, so it cannot be passed where a
// RewardRow is expected.
struct ItemOpenBoxParamVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<VOBase>, item);
    FIELD(double, amount);
    FIELD(double, weight);
    FIELD(double, revoke);
};

struct ItemPandoraVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(double, runtime);
    FIELD(Records<ItemPandoraParamVO>, rewards);
};

// Test `min` for -1 before using it as a bound: 3 starts the random range at 3, but -1 means there
// is no range.
struct ItemPandoraParamVO : RewardRow {
    RECORD(RewardRow);
    /// The lower bound of a random amount; -1 for a fixed one.
    FIELD(double, min);
    FIELD(double, weight);
};

// Soul records carry no amount, so the box's own `amount` serves for whichever soul is taken.
struct ItemHeroBoxVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(Records<ItemSoulVO>, parameters);
    FIELD(double, amount);

    QString getTitle() const override { return picture(".png"); }
};

/// A gift pack with fixed contents.
struct ItemDispatchVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(Records<ItemDispatchParamVO>, parameters);

    QString getTitle() const override { return picture(".png"); }
};

struct ItemDispatchParamVO : RewardRow {
    RECORD(RewardRow);
};

// Pays out in two levels: `settings` lists the payments, and the rows of a payment list its
// currencies and values.
struct ItemFinanceVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(Ref<VipVO>, vip);
    FIELD(double, limit);
    FIELD(double, value);
    FIELD(Records<ItemFinanceSettingVO>, settings);
};

struct ItemFinanceSettingVO : VOBase {
    RECORD(VOBase);
    FIELD(Records<ItemFinanceParamVO>, rewards);
};

// `item` must be a currency here, so a payment cannot contain equipment or other goods.
struct ItemFinanceParamVO : VOBase {
    RECORD(VOBase);
    FIELD(Ref<AttrUseVO>, item);
    FIELD(double, value);
};

struct ItemTransferVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(double, rate);
};

// HeroQualityVO refers to this as its `upgradeStone` and keeps the amount needed on its own side.
struct ItemUpgradeVO : BagItemVO {
    RECORD(BagItemVO);
};

/// A piece of the equipment of the same `uuid`.
struct ItemPieceVO : BagItemVO {
    RECORD(BagItemVO);
    FIELD(double, require);

    // Shows the finished equipment's image: `uuid` 12 gives ui/img/equip/equip_12.jpg.
    QString getIcon() const override { return getExtension("ui/img/equip/equip_" + uuid + ".jpg"); }
};

/// A soul of the hero of the same `uuid`.
struct ItemSoulVO : BagItemVO {
    RECORD(BagItemVO);

    // Replaces the .jpg default of BagItemVO, because the hero images are .png: `uuid` 12 gives
    // ui/img/hero/hero_12.png.
    QString getIcon() const override { return getExtension("ui/img/hero/hero_" + uuid + ".png"); }
};

struct ItemCdkeyVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, amount);

    QString getIcon() const override { return picture(".jpg"); }
};

struct OpenBoxTmpVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    // The list may mix records of different tables, so a reader must find out an entry's type
    // before using its fields.
    FIELD(Records<VOBase>, items);

    QString getIcon() const override { return picture(".png"); }
};

// Derives from ItemVO directly and so lacks the description and quality that BagItemVO adds.
struct OpenBoxScoreVO : ItemVO {
    RECORD(ItemVO);
    FIELD(Ref<VOBase>, cat);
    FIELD(double, score);
    FIELD(double, amount);

    QString getIcon() const override { return picture(".png"); }
};

struct StoreTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".png"); }
};
