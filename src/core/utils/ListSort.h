#pragma once

#include "core/utils/Rows.h"
#include "ui/Button.h"
#include "ui/List.h"

// A list's arrow shows what the next tap on its sort button does: frame 0 sorts ascending, frame 1 descending.
namespace Utils {

/// The order that the list is in now.
inline SortOrder sortOrderOf(const Clip& arrow) {
    return arrow.index() == 1 ? SortOrder::Ascending : SortOrder::Descending;
}

template <class Cell, class Row>
void onListSort(List<Cell, Row>& list, Clip& arrow, SortOrder order) {
    CheckedList<Row> rows = list.rows();
    sortRows(rows, order);
    arrow.setIndex(order == SortOrder::Ascending ? 1 : 0);
    list.setRows(std::move(rows));
    list.scrollTo(0);
}

/// Sorts the list's rows now, and the other way round at each tap. All three belong to one view.
template <class Cell, class Row>
void bindListSort(List<Cell, Row>& list, Button& button, Clip& arrow, SortOrder first = SortOrder::Keep) {
    button.setVisible(list.count() > 0);
    arrow.setVisible(list.count() > 0);
    button.onClick = [&list, &arrow] {
        onListSort(list, arrow, arrow.index() == 1 ? SortOrder::Descending : SortOrder::Ascending);
    };
    onListSort(list, arrow, first == SortOrder::Keep ? sortOrderOf(arrow) : first);
}

} // namespace Utils
