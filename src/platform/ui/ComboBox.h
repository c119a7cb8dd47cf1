#pragma once

#include "ui/Button.h"

struct ComboBoxProps {
    QString skin;
    Grid grid;
    QStringList labels;
    int size = textDefaults.size;
    int visibleRows = 10;
};

/// A button that shows one of several texts and drops the others down on a tap.
class ComboBox : public Button {
public:
    using Props = ComboBoxProps;
    explicit ComboBox(const Props& props);

    std::function<void(int)> onSelect;

    const QStringList& labels() const { return props.labels; }
    /// Clears the selection.
    void setLabels(const QStringList& labels);
    int selectedIndex() const { return selection; }
    void setSelectedIndex(int index);
    /// While it is dropped down, a number finds that choice.
    Node* find(const QString& segment) override;

protected:
    void pointer(PointerEvent& event) override;
    void removedFromStage() override;

private:
    void dropDown();

    Props props;
    int selection = -1;
    Node* choices = nullptr;
    Lifetime open;
};
