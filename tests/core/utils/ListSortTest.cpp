#include "core/utils/Holdings.h"
#include "game/common/CardList.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace {

/// The ids of the rows, sorted the way that the list's arrow asks for.
template <class Row>
QString sorted(CheckedList<Row> rows, SortOrder order) {
    sortRows(rows, order);
    QStringList ids;
    for (const Row& row : rows)
        ids << row.id;
    return ids.join(u' ');
}

/// Descending, the order in which a list opens, then ascending.
template <class Row>
QString bothWays(const CheckedList<Row>& rows) {
    return sorted(rows, SortOrder::Descending) + " | " + sorted(rows, SortOrder::Ascending);
}

// Each list's rows are made so that every key in turn breaks the ties of the keys before it.
TEST(ListSort, EachListSortsOnItsKeysFirstToLast) {
    // The line-up first, then partners, then free heroes; within each, the better grade, then the higher level.
    const HeroRows heroes{{.id = "free-low", .lv = 1, .qual = 1},
                          {.id = "partner", .lv = 1, .qual = 1, .isstage = 1},
                          {.id = "free-high", .lv = 9, .qual = 1},
                          {.id = "lineup", .lv = 1, .qual = 0, .isstage = 2},
                          {.id = "free-better", .lv = 1, .qual = 2}};
    // Souls that can be used first, then the better grade, then the larger stack.
    const SoulRows souls{{.id = "few", .amount = 1, .qual = 0},
                         {.id = "ready", .amount = 1, .qual = -3, .complete = true},
                         {.id = "many", .amount = 9, .qual = 0},
                         {.id = "better", .amount = 1, .qual = 1}};
    // Skills and equipment by grade, then by stack or strength; a wearer's name never decides.
    const SkillRows skills{{.id = "small", .amount = 1, .qual = 0},
                           {.id = "large", .amount = 5, .qual = 0},
                           {.id = "better", .amount = 1, .qual = 1}};
    const EquipRows equipment{{.id = "weak", .qual = -1, .heroName = "甲", .att = 10},
                              {.id = "strong", .qual = -1, .att = 90},
                              {.id = "better", .qual = 0, .att = 1},
                              {.id = "worn", .qual = -1, .heroName = "乙", .att = 10}};

    const struct {
        const char* list;
        QString actual, expected;
    } lists[] = {
        {"heroes", bothWays(heroes),
         "lineup partner free-better free-high free-low | free-low free-high free-better partner lineup"},
        {"souls", bothWays(souls), "ready better many few | few many better ready"},
        {"skills", bothWays(skills), "better large small | small large better"},
        {"equipment", bothWays(equipment), "better strong weak worn | weak worn strong better"},
    };
    for (const auto& [list, actual, expected] : lists)
        EXPECT_EQ(actual, expected) << list;
    EXPECT_EQ(sorted(heroes, SortOrder::Keep), "free-low partner free-high lineup free-better");
}

TEST(ListSort, TheFilterLeavesOutTheChosenGrades) {
    const SkillRows skills{{.id = "a", .qualName = "甲"}, {.id = "b", .qualName = "乙"}, {.id = "c", .qualName = "丁"}};
    EXPECT_EQ(sorted(withoutGrades(skills, {"乙", "丁"}), SortOrder::Keep), "a");
    EXPECT_EQ(sorted(withoutGrades(skills, {}), SortOrder::Keep), "a b c");
}

} // namespace
