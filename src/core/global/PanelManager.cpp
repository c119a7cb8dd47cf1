/*
 * Finds a screen in `table` by its path and hands it its arguments. showPanel() keeps the instance
 * in `panels` and uses it again, while showNew() makes one that is not kept there. Both ask
 * reachable() first and end in initialise(). Toasts and the busy cover reuse one panel each;
 * alerts and confirmations get their own.
 */
#include "core/global/PanelManager.h"

#include "core/ui/core/UIPanel.h"
#include "db/Records.h"
#include "routes/stock.h"
#include "ui/Markup.h"

void PanelManager::showPanel(const Screen& screen, bool closeOther) {
    if (!reachable(screen.path))
        return;
    // An instance from before is reset ahead of its new arguments; at a first showing there is
    // usually none.
    if (const auto panel = panels.value(screen.path))
        panel->reset();
    initialise(*getPanel(screen.path), screen, closeOther);
}

void PanelManager::showNew(const Screen& screen, bool closeOther) {
    if (reachable(screen.path))
        initialise(*create(screen.path), screen, closeOther);
}

void PanelManager::gotoDialog(const Ref<DialogVO>& dialog, Jump jump) {
    if (!dialog || !reachable(dialog->panel))
        return;
    if (jump.params.isNothing())
        jump.params = dialog->params;
    // Popups go first, so that those that the screen opens as it shows, such as the tutorial's, stay.
    if (dynamic_cast<UIPanel*>(getPanel(dialog->panel).get()))
        closeAllPopup();
    showPanel({dialog->panel, std::move(jump)});
}

bool PanelManager::isOpen(const QString& path) const {
    const auto panel = panels.value(path);
    return panel && panel->isPopup();
}

Checked<Panel> PanelManager::getPanel(const QString& path) {
    // An unknown path is not stored, and the result is then null.
    if (!panels.contains(path) && table.find(path))
        panels.insert(path, create(path));
    return panels.value(path).get();
}

void PanelManager::alert(const QString& info, Callback<> ok, bool closeOther) {
    if (ok)
        showNew<AlertView>({info, std::move(ok)}, closeOther);
    else
        tip(info);
}

void PanelManager::alertAbove(const QString& info, Callback<> ok, bool closeOther) {
    showNew<AlertView>({info, std::move(ok), {}, true}, closeOther);
}

void PanelManager::confirm(const QString& info, Callback<> ok, Callback<> cancel, bool closeOther, Lifetime* until) {
    showNew<ConfirmView>({info, std::move(ok), std::move(cancel), false, until}, closeOther);
}

void PanelManager::tip(const QString& info) {
    showPanel<TipConfirmView>({info}, false);
}

void PanelManager::disableAll(bool show) {
    showPanel<DisableView>({show}, false);
}

std::shared_ptr<Panel> PanelManager::create(const QString& path) const {
    // The path must be in the table, as find() is not tested for null here.
    const auto panel = table.find(path)->create();
    // The name is the last part of the path: "a.b.C" gives "C".
    panel->name = path.section(u'.', -1);
    return panel;
}

void PanelManager::initialise(Panel& panel, const Screen& screen, bool closeOther) {
    // Set before init(), which may then rely on it, as may listeners of `opening`.
    panel.closeOther = closeOther;
    opening(panel, screen);
    table.find(screen.path)->init(panel, screen.args);
}

bool PanelManager::reachable(const QString& path) {
    if (table.find(path))
        return true;
    // The tip is a screen too: were it not in the table, tip() would come back here without end.
    if (table.find(Route<TipConfirmView>::path))
        tip("没有可以前往的地方：" + escapeMarkup(path));
    return false;
}
