/*
 * Keeps one of several children chosen by number. RadioGroup looks its buttons up among the
 * children on every call, so numbers follow child order and no list can go stale. A tap leads
 * through setSelectedIndex to reselect, which updates the buttons before calling onSelect. Tab
 * makes its own buttons from labels, and ViewStack shows one child and hides the others.
 */
#include "ui/Group.h"

std::vector<Button*> RadioGroup::buttons() const {
    std::vector<Button*> found;
    for (const auto& child : children())
        if (auto* button = dynamic_cast<Button*>(child.get()))
            found.push_back(button);
    return found;
}

Button* RadioGroup::item(int index) const {
    return index >= 0 && index < count() ? buttons()[index] : nullptr;
}

Node* RadioGroup::find(const QString& segment) {
    bool isNumber = false;
    const int index = segment.toInt(&isNumber);
    return isNumber ? item(index) : child(segment);
}

void RadioGroup::setSelectedIndex(int index) {
    // A button may have changed its own selected state, so the display is restored even when the
    // choice stays the same; onSelect is not called.
    if (index == selection)
        showSelection();
    else
        reselect(index);
}

void RadioGroup::reselect(int index) {
    selection = index;
    showSelection();
    if (onSelect)
        onSelect(index);
}

void RadioGroup::showSelection() {
    for (int index = 0; Button * button : buttons())
        button->setSelected(index++ == selection);
}

void RadioGroup::pointer(PointerEvent& event) {
    if (event.type != Pointer::Click)
        return;
    for (int index = 0; index < count(); ++index)
        if (item(index)->contains(*event.target))
            return setSelectedIndex(index);
}

Tab::Tab(const Props& props) : props(props) {
    setLabels(props.labels);
}

void Tab::setLabels(const QStringList& labels) {
    // Surplus buttons go from the end, so those that remain keep their number and place.
    while (count() > labels.size())
        item(count() - 1)->removeFromParent();
    for (int i = count(); i < labels.size(); ++i) {
        // With a width of 80 and a space of 4, button 2 starts at 2 * 84 = 168.
        const double along = i * ((props.vertical ? props.itemHeight : props.itemWidth) + props.space);
        add<Button>(at(props.vertical ? 0 : along, props.vertical ? along : 0, props.itemWidth, props.itemHeight),
                    {.skin = props.skin, .grid = props.grid, .states = 2, .size = props.size, .colour = props.colour})
            .name = "item" + QString::number(i);
    }
    for (int i = 0; i < labels.size(); ++i)
        item(i)->setLabel(labels[i]);
    // Buttons just added do not know of the current selection.
    showSelection();
}

void ViewStack::setSelectedIndex(int index) {
    selection = index;
    // An index that matches no child, such as -1, hides them all.
    for (int i = 0; i < childCount(); ++i)
        children()[i]->setVisible(i == index);
}
