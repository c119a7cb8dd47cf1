/*
 * Lists the skill sets of which the player holds fragments, and shows the selected one in detail.
 * selectedSet remembers the choice by id, so it survives the redraw that follows each change of
 * fragments. Tokens are drawn apart, on their own event.
 */
#include "game/gamefront/skill/SkillPieceListView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"
#include "routes/adventure.h"

CheckedList<SkillSetRow> setRowsOf(const Records<ZitemVO>& fragments) {
    CheckedList<SkillSetRow> rows;
    for (const auto& fragment : fragments) {
        // Fragments of a set share one row that keeps the largest count, not the sum: counts of 2
        // and 5 give 5. Sets without a record are dropped.
        if (const auto row = std::ranges::find(rows, fragment->item, &SkillSetRow::id); row != rows.end())
            row->amount = std::max(row->amount, fragment->amount);
        else if (App::db->get<PieceSkillVO>(fragment->item))
            rows.push_back({fragment->item, fragment->amount});
    }
    std::ranges::stable_sort(rows, std::less(), [](const SkillSetRow& row) {
        const auto grade = Looks::gradeOf(App::db->getDataById(row.id));
        // Sorts by grade number, then by count, both ascending. A set without a grade counts as 0
        // and so comes first.
        return std::pair(grade ? toInt(grade->uuid) : 0, row.amount);
    });
    return rows;
}

SkillPieceListView::SkillPieceListView() {
    back = {Screen::of<ActivityView>()};
    _mcPiece.onSelect = [this](int index) {
        // showSets clears the selection with -1; skipping it here keeps selectedSet intact.
        if (index < 0)
            return;
        selectedSet = _mcPiece.selectedRow().id;
        _mcItem.setDataSource(_mcPiece.selectedRow());
    };
}

void SkillPieceListView::init(const SkillPieceListArgs& args) {
    selectedSet = args.id;
    showSets();
    // The index is -1 when there are no rows.
    _mcPiece.scrollTo(std::max(0, _mcPiece.selectedIndex()));
    showTokens();
    listen(PassportEvent::WARPIECE_UPDATE, [this] { showSets(); });
    listen(PassportEvent::TOKEN_UPDATE, [this] { showTokens(); });
    open();
    Guidance::initTask(*this);
}

void SkillPieceListView::showSets() {
    const auto rows = setRowsOf(App::db->passport->pieceskillList());
    _mcPiece.setSelectedIndex(-1);
    _mcPiece.setRows(rows);
    // Looks the remembered set up in the new rows, as its position may have changed. If it is
    // gone, the first row is selected.
    if (const auto selected = std::ranges::find(rows, selectedSet, &SkillSetRow::id); !rows.empty())
        _mcPiece.setSelectedIndex(selected == rows.end() ? 0 : int(selected - rows.begin()));
    for (Node* part : std::initializer_list<Node*>{&_mcPiece, &_mcBack, &_mcItem, &_mcTokenBox})
        part->setVisible(!rows.empty());
    Guidance::showTip(TipEnum::SKILL_NO_PIECE(), rows.empty(), *this);
}

void SkillPieceListView::showTokens() {
    _tfToken.setText(toText(orZero(App::db->passport->token)) + "/10");
}
