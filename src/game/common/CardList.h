#pragma once

#include "core/global/PanelManager.h"
#include "core/utils/ListSort.h"
#include "routes/item.h"

/// Shows the rows, less those of the grades left out, in a view with `_mcItem`, the sort toggle (`_btnPiace` over
/// `_clipPiace`), the filter button `_btnSelect` and the page switcher `_mcPage`. The filter dialog calls the rows
/// `noun` and hands its answer to `rebuild`.
template <class View, class Row>
void showCards(View& view, const CheckedList<Row>& rows, SortOrder order, const Texts& leftOut, const QString& noun,
               const Callback<SortOrder, const Texts&>& rebuild) {
    CheckedList<Row> kept;
    Texts grades;
    for (const Row& row : rows) {
        grades.push_back(row.qualName);
        if (!leftOut.contains(row.qualName))
            kept.push_back(row);
    }
    view._mcItem.setRows(kept);
    Utils::bindListSort(view._mcItem, view._btnPiace, view._clipPiace, order);
    view._btnSelect.setVisible(!kept.empty());
    view._btnSelect.onClick = [&view, noun, grades, rebuild] {
        App::dialog->showPanel<SortItemView>({noun, Utils::sortOrderOf(view._clipPiace), grades, rebuild}, false);
    };
    view._mcPage.rewind();
}
