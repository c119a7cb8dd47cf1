/*
 * Lists the archives in the order that HomeworkRules gives and claims the current step of the row
 * whose button is clicked.
 */
#include "game/gamefront/bonus/ArchiveListView.h"

#include "game/Game.h"
#include "game/gamefront/bonus/HomeworkRules.h"

ArchiveListView::ArchiveListView() {
    _mcArchives.onRender([this](ArchiveListItemView& row, const Ref<FestivityArchiveVO>& archive, int index) {
        row.setDataSource(archive);
        row._mcLabel.setIndex(index % 2);
        row._btnOk.onClick = [this, archive] { claim(*archive); };
    });
}

void ArchiveListView::init() {
    _mcArchives.setRows(HomeworkRules::orderedArchives());
}

void ArchiveListView::claim(const FestivityArchiveVO& archive) {
    // The step is looked up at the click, and the refresh afterwards lets the row move on to its
    // next step.
    App::action->festivity.archive(HomeworkRules::currentStep(archive)->id, {},
                                   {shown, [this] { _mcArchives.refresh(); }});
}
