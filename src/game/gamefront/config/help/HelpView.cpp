/*
 * Shows the help topics in one list and the entries of the selected topic in the other. An entry's
 * button leads to its dialog and is disabled if it has none.
 */
#include "game/gamefront/config/help/HelpView.h"

#include "game/Game.h"

HelpView::HelpView() {
    _mcList.onRender([](HelpTopicUI& cell, const Ref<HelpVO>& topic) { cell._tfTitle.setText(topic->desc.text()); });
    _mcList.onSelect = [this](int) {
        const auto topic = _mcList.selectedRow();
        _mcList1.setRows(topic ? topic->params : Records<HelpItemVO>());
        _mcList1.scrollTo(0);
    };
    _mcList1.onRender([](HelpEntryUI& cell, const Ref<HelpItemVO>& entry, int index) {
        cell._mcLabel.setIndex(index % 2);
        cell._tfName.setText(entry->name);
        cell._tfDesc.setText(entry->desc.text());
        cell._btnGo.setDisabled(!entry->dialog);
        cell._btnGo.onClick = [entry] { App::dialog->gotoDialog(entry->dialog); };
    });
}

void HelpView::init() {
    _mcList.setRows(App::db->help);
    _mcList.scrollTo(0);
    // Clearing the selection first makes the choice of topic 0 a change, so the entries are filled
    // even if it was selected before.
    _mcList.setSelectedIndex(-1);
    _mcList.setSelectedIndex(0);
    open();
}
