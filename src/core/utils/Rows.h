#pragma once

#include "base/Value.h"
#include "db/RecordTypes.h"

#include <array>

// What the lists of owned things show. `id` is the owned thing's key, `item` its static record's id,
// `qualName` its grade ("甲" … "丁"), and a larger `qual` a better grade.

struct HeroRow {
    QString id;
    QString item;
    QString name;
    double lv = 0;
    double exp = 0;
    double breakup = 0;
    /// The quality of the hero's stage.
    Ref<HeroQualityVO> quality;
    QString qualName;
    QString qualId;
    double qual = 0;
    /// 2 in the line-up, 1 as a partner, else 0.
    int isstage = 0;

    std::array<double, 3> sortKey() const { return {double(isstage), qual, lv}; }
};

struct SoulRow {
    /// The key that the hero has, or will have.
    QString id;
    QString item;
    double amount = 0;
    /// The souls that the next awakening takes, or the recruitment.
    double need = 0;
    QString qualName;
    double qual = 0;
    bool have = false;
    int isstage = 0;
    bool complete = false;

    std::array<double, 3> sortKey() const { return {double(complete), qual, amount}; }
};

struct SkillRow {
    QString id;
    QString item;
    double amount = 0;
    /// The id of the hero type that can carry it.
    QString type;
    QString qualName;
    double qual = 0;
    /// Null while no hero carries it.
    QString heroName;

    std::array<double, 2> sortKey() const { return {qual, amount}; }
};

struct EquipRow {
    QString id;
    QString item;
    double amount = 0;
    QString uuid;
    QString typeId;
    QString qualityId;
    QString qualName;
    double qual = 0;
    /// It has a piece record.
    bool pieceItem = false;
    /// Null while no hero wears it.
    QString heroName;
    /// For sorting only: a stage counts as a thousand levels.
    double att = 0;

    std::array<double, 2> sortKey() const { return {qual, att}; }
};

struct BagRow {
    Ref<ZitemVO> zitem;
    Ref<VOBase> objvo;
    /// Empty for a row without a button.
    QString btnlab;
    /// The button uses the item; otherwise it opens `dialog`.
    bool isused = false;
    Ref<DialogVO> dialog;
};

using HeroRows = CheckedList<HeroRow>;
using SoulRows = CheckedList<SoulRow>;
using SkillRows = CheckedList<SkillRow>;
using EquipRows = CheckedList<EquipRow>;
using BagRows = CheckedList<BagRow>;

enum class SortOrder { Keep = -1, Descending, Ascending };

/// Rows that are equal on every key keep their order.
template <class Row>
void sortRows(CheckedList<Row>& rows, SortOrder order) {
    if (order == SortOrder::Ascending)
        std::ranges::stable_sort(rows, std::less(), &Row::sortKey);
    else if (order == SortOrder::Descending)
        std::ranges::stable_sort(rows, std::greater(), &Row::sortKey);
}
