#pragma once

#include "core/global/DialogManager.h"
#include "core/global/PanelTable.h"

/// Opens screens by their routes. It keeps one instance of each for the whole run.
class PanelManager : public DialogManager {
public:
    PanelTable table;
    /// Each screen as it is about to be initialised, with what it is shown with: for tools that follow the screens.
    Signal<Panel&, const Screen&> opening;

    template <class View>
    void showPanel(ArgsOf<View> args = {}, bool closeOther = true) {
        showPanel(Screen::of<View>(std::move(args)), closeOther);
    }
    void showPanel(const Screen& screen, bool closeOther = true);

    /// Shows an instance of its own, which lasts until it leaves the stage.
    template <class View>
    void showNew(ArgsOf<View> args = {}, bool closeOther = true) {
        showNew(Screen::of<View>(std::move(args)), closeOther);
    }
    void showNew(const Screen& screen, bool closeOther = true);

    /// Opens the screen that the record names, with the record's `params` unless the jump brings its own.
    void gotoDialog(const Ref<DialogVO>& dialog, Jump jump = {});

    /// True from the start of its entrance to the end of its exit.
    template <class View>
    bool isOpen() const {
        return isOpen(Route<View>::path);
    }
    bool isOpen(const QString& path) const;

    /// The instance, made if need be, without showing it.
    template <class View>
    View& getPanel() {
        return static_cast<View&>(*getPanel(Route<View>::path));
    }
    Checked<Panel> getPanel(const QString& path);

    /// Removes it at once.
    template <class View>
    void closePanel() {
        if (isOpen<View>())
            close(*getPanel(Route<View>::path));
    }

    // The texts are markup: pass anything that a player wrote through escapeMarkup().
    /// Without `ok` this is a toast.
    void alert(const QString& info, Callback<> ok = {}, bool closeOther = false);
    /// An alert whose `ok` logs out or ends the game: it stays above whatever opens after it until confirmed.
    void alertAbove(const QString& info, Callback<> ok, bool closeOther = false);
    /// With `until`, it goes unanswered when that lifetime ends.
    void confirm(const QString& info, Callback<> ok = {}, Callback<> cancel = {}, bool closeOther = false,
                 Lifetime* until = nullptr);
    void tip(const QString& info);
    /// The busy cover: a flag, not a count.
    void disableAll(bool show);

private:
    std::shared_ptr<Panel> create(const QString& path) const;
    void initialise(Panel& panel, const Screen& screen, bool closeOther);
    bool reachable(const QString& path);

    QHash<QString, std::shared_ptr<Panel>> panels;
};
