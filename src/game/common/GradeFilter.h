/*
 * Finds the grades present in a list and drops the rows of unwanted ones.
 */
#pragma once

#include "base/Value.h"

// A list's side of the sort-and-filter dialog.

template <class Row>
Texts gradesOf(const CheckedList<Row>& rows) {
    // Keeps the order of first appearance: rows graded b, a, b give b, a.
    Texts grades;
    for (const Row& row : rows)
        if (!grades.contains(row.qualName))
            grades.push_back(row.qualName);
    return grades;
}

template <class Row>
CheckedList<Row> withoutGrades(const CheckedList<Row>& rows, const Texts& grades) {
    CheckedList<Row> kept;
    for (const Row& row : rows)
        if (!grades.contains(row.qualName))
            kept.push_back(row);
    return kept;
}
