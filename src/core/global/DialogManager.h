#pragma once

#include "ui/View.h"

/// The two layers of the design surface: full-screen panels, and above them popups over a dark mask.
class DialogManager : public Node {
public:
    DialogManager();

    /// With `closeOther`, the other full-screen panels start their exit.
    void show(Dialog& dialog, bool closeOther = false);
    /// With `closeOther`, the other popups leave at once.
    void popup(Dialog& dialog, bool closeOther = false);

    // These remove at once: gc() runs, close() does not. The last two keep a popup that stays above, unless a logout
    // ends what it tells of.
    void close(Dialog& dialog);
    void closeAll(bool evenThoseAbove = false);
    void closeAllPopup();

    /// Null when there is none.
    Dialog* topPanel() const;
    Dialog* topPopup() const;
    /// After a popup has come or gone.
    Signal<> popupsChanged;
    /// After a panel has come, or all have gone.
    Signal<> panelsChanged;

private:
    void removePopups(const Node* except, bool evenThoseAbove);
    /// The mask lies just beneath the topmost popup, which may be one that came earlier and stays above.
    void maskTheTopmost();
    /// A popup left: the field beneath may have the keyboard back.
    void uncovered(const Node& popup);
    void settleMask();

    Node& plain;
    const std::shared_ptr<Node> modal = std::make_shared<Node>();
    Node& mask;
    bool maskFadingOut = false;
};
