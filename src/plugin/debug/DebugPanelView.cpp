/*
 * Offers every call of the action table, and a few ready-made commands, as one comma-separated
 * line of text and sends that line over the connection. The two boxes on the handle choose the
 * first two items of the line, the command buttons write a whole line through send(), and Enter
 * sends whatever stands in the field. These paths meet in onCommandPress(), which does nothing
 * while there is no connection.
 */
#include "plugin/debug/DebugPanelView.h"

#include "core/global/MyDragManager.h"
#include "core/global/MyLogManager.h"
#include "game/Game.h"
#include "service/rtmfp/RtmfpConnection.h"

namespace {

// Adds one label per record in table order, because chosenId() uses the box's index as the table's
// index.
void listNames(ComboBox& box, const auto& table) {
    QStringList names;
    for (const auto& record : table)
        names << record->name;
    box.setLabels(names);
    box.setSelectedIndex(0);
}

QString chosenId(const ComboBox& box, const auto& table) {
    return Value(table.value(box.selectedIndex()))["id"].text();
}

} // namespace

DebugPanelView::DebugPanelView() {
    // A visible body means unfolded, so passing its visibility toggles the state. onFold runs last
    // and so sees the new state.
    _btnFold.onClick = [this] {
        fold(_mcBody.visible());
        if (onFold)
            onFold();
    };
    _cbClass.onSelect = [this](int index) { onClassSelect(index); };
    _cbMethod.onSelect = [this](int index) { onMethodSelect(index); };
    _tfArgs.onEnter = [this] { onCommandPress(); };
    _btnLog.onClick = [] { App::log->toggle(); };
    _btnWar.onClick = [this] { onPassWar(); };
    const auto add = [this](const char* amount) {
        return [=, this] { send("command,add," + chosenId(_cbAttruse, App::db->attruse) + "," + amount); };
    };
    _btnAttr1.onClick = add("100");
    _btnAttr2.onClick = add("-100");
    // The handler copies `state`, which is a temporary at the calls below, but reads the box only
    // when clicked.
    const auto push = [this](const QString& state) {
        return [=, this] { send("command,push," + state + "," + chosenId(_cbCampaign, App::db->campaign)); };
    };
    _btnCamp1.onClick = push("campaign_prepare");
    _btnCamp2.onClick = push("campaign_start");
    _btnCamp3.onClick = push("campaign_refresh");
    for (ComboBox* handle : {&_cbClass, &_cbMethod})
        handle->on(Pointer::Press, life, [this] { App::drag->doDrag(*this); });

    QStringList modules;
    for (const auto& action : App::db->action) {
        const QString module = action->uuid.section(u'_', 0, 0);
        // Asked before the insertion below, so each module is listed once and in table order,
        // which the hash would not keep. A uuid "a_b" files method "b" under module "a".
        if (!objAction.contains(module))
            modules << module;
        objAction[module] << action->uuid.section(u'_', 1, 1);
    }
    _cbClass.setLabels(modules);
    _cbClass.setSelectedIndex(0);
    listNames(_cbAttruse, App::db->attruse);
    listNames(_cbCampaign, App::db->campaign);
}

void DebugPanelView::fold(bool folded) {
    _mcBody.setVisible(!folded);
    _btnFold.setLabel(folded ? "展\n开" : "收\n起");
}

void DebugPanelView::onClassSelect(int index) {
    // An index outside the labels gives an empty name, and that an empty method list.
    _cbMethod.setLabels(objAction.value(_cbClass.labels().value(index)));
    _cbMethod.setSelectedIndex(0);
}

void DebugPanelView::onMethodSelect(int) {
    _cbPush.setDisabled(true);
    // Only the first two items are replaced: with "a,b,5" in the field, choosing c and d gives
    // "c,d,5".
    _tfArgs.setText((QStringList{_cbClass.label(), _cbMethod.label()} + _tfArgs.text().split(u',').mid(2)).join(u','));
}

void DebugPanelView::send(const QString& line) {
    _tfArgs.setText(line);
    onCommandPress();
}

void DebugPanelView::onCommandPress() {
    if (!connection)
        return;
    App::log->echo("[Command Send]", _tfArgs.text());
    connection->call(Value::listOf(_tfArgs.text().split(u',')).items(), {}, {}, false);
}

// Each completed battle call starts the next with `currentwar` read anew, until the connection or
// the passport is gone.
void DebugPanelView::onPassWar() {
    if (connection && App::db->passport)
        App::action->battle.execute(App::db->passport->currentwar, {life, [this] { onPassWar(); }});
}
