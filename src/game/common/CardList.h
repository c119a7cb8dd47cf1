#pragma once

#include "core/global/PanelManager.h"
#include "core/utils/ListSort.h"
#include "routes/item.h"

template <class Row>
CheckedList<Row> withoutGrades(const CheckedList<Row>& rows, const Texts& grades) {
    CheckedList<Row> kept;
    for (const Row& row : rows)
        if (!grades.contains(row.qualName))
            kept.push_back(row);
    return kept;
}

/// Shows the rows, less those of the grades left out, in a view with `_mcItem`, the sort toggle (`_btnPiace` over
/// `_clipPiace`), the filter button `_btnSelect` and the page switcher `_mcPage`. The filter dialog calls the rows
/// `noun` and hands its answer to `rebuild`.
template <class View, class Row>
void showCards(View& view, const CheckedList<Row>& rows, SortOrder order, const Texts& leftOut, const QString& noun,
               const Callback<SortOrder, const Texts&>& rebuild) {
    Texts grades;
    for (const Row& row : rows)
        grades.push_back(row.qualName);
    view._mcItem.setRows(withoutGrades(rows, leftOut));
    Utils::bindListSort(view._mcItem, view._btnPiace, view._clipPiace, order);
    view._btnSelect.setVisible(view._mcItem.count() > 0);
    view._btnSelect.onClick = [&view, noun, grades, rebuild] {
        App::dialog->showPanel<SortItemView>({noun, Utils::sortOrderOf(view._clipPiace), grades, rebuild}, false);
    };
    view._mcPage.rewind();
}
