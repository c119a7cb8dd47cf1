#pragma once

#include "ui/Button.h"

/// Of the buttons placed in it, one is selected at a time.
class RadioGroup : public Node {
public:
    /// The selection changed, by a tap or by code; -1 is none.
    std::function<void(int)> onSelect;

    int selectedIndex() const { return selection; }
    void setSelectedIndex(int index);
    /// Selects, and runs onSelect even if that button was selected already.
    void reselect(int index);
    int count() const { return int(buttons().size()); }
    /// Null when there is no such button.
    Button* item(int index) const;
    Node* find(const QString& segment) override;

protected:
    void pointer(PointerEvent& event) override;
    void showSelection();

private:
    std::vector<Button*> buttons() const;

    int selection = -1;
};

struct TabProps {
    QStringList labels;
    /// Two frames: normal, selected.
    QString skin;
    bool vertical = false;
    double itemWidth = 170, itemHeight = 56, space = 4;
    Grid grid;
    int size = textDefaults.size;
    QRgb colour = textDefaults.colour;
};

/// A row or column of labelled buttons.
class Tab : public RadioGroup {
public:
    using Props = TabProps;
    explicit Tab(const Props& props);

    void setLabels(const QStringList& labels);

private:
    Props props;
};

/// Shows one of its children.
class ViewStack : public Node {
public:
    int selectedIndex() const { return selection; }
    void setSelectedIndex(int index);

protected:
    void childAdded(Node&) override { setSelectedIndex(selection); }

private:
    int selection = 0;
};
