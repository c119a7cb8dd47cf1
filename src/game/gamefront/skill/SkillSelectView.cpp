/*
 * Lets the player mark several skills and hands their keys to the caller on confirmation. The
 * marks live in selectSkillList, apart from the rows, so sorting or filtering the list does not
 * lose them. The limit on their number is checked in confirm, not on each tap.
 */
#include "game/gamefront/skill/SkillSelectView.h"

#include "game/Game.h"

SkillSelectView::SkillSelectView() {
    _mcTitle.setTitle("png.dialog.txt.选择技能");
    _allselebtn.onClick = [this] { selectRowsInView(); };
    _btnSelectOk.onClick = [this] { confirm(); };
}

void SkillSelectView::init(const SkillSelectArgs& args) {
    exceptId = args.skillId;
    // Works on a copy: the caller's selection changes only through the callback.
    selectSkillList = args.selectSkillList;
    callback = args.callback;
    initSkillList(SortOrder::Descending);
    open();
}

SkillRows SkillSelectView::findRows() const {
    SkillRows unworn;
    for (const SkillRow& row : SkillListView::findRows())
        if (row.heroName.isNull())
            unworn.push_back(row);
    return unworn;
}

void SkillSelectView::onRowsShown() {
    _allselebtn.setVisible(_mcItem.count() > 0);
    _btnSelectOk.setVisible(_mcItem.count() > 0);
}

void SkillSelectView::onSkillRender(SkillRowUI& cell, const SkillRow& row) {
    cell._mcInfo.setDataSourceSelect(row);
    cell._btnUse.setVisible(false);
    cell._mcSelect.setVisible(true);
    cell._mcSelect.setSelected(selectSkillList.contains(row.id));
    cell._mcSelect.onClick = [this, key = row.id] { toggle(key); };
}

void SkillSelectView::toggle(const QString& key) {
    if (selectSkillList.contains(key))
        selectSkillList.removeAt(selectSkillList.indexOf(key));
    else
        selectSkillList.push_back(key);
}

void SkillSelectView::selectRowsInView() {
    selectSkillList = {};
    // Replaces the former marks with at most `most` rows from the first one in view. With 8 rows
    // and a start at 5, it takes rows 5 to 7.
    const int end = std::min(_mcItem.count(), _mcItem.startIndex() + SkillSelectArgs::most);
    for (int index = _mcItem.startIndex(); index < end; ++index)
        selectSkillList.push_back(_mcItem.rows()[index].id);
    // The rows must be drawn again to show the new marks.
    _mcItem.refresh();
}

void SkillSelectView::confirm() {
    if (selectSkillList.size() > SkillSelectArgs::most)
        return App::dialog->alert("一次最多可以选6个技能");
    callback(selectSkillList);
    close();
}
