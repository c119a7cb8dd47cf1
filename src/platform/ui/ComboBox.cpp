/*
 * Extends a button with a list laid over the whole stage. The lifetime `open` stands for the
 * dropped-down state: choosing, tapping the cover, replacing the labels or leaving the stage all
 * concern it, and its end handler does the clearing up. `choices` is non-null just while the list
 * is shown.
 */
#include "ui/ComboBox.h"

#include "display/Shape.h"
#include "display/Stage.h"
#include "ui/List.h"
#include "ui/View.h"

namespace {

struct ChoiceUI : View {
    ChoiceUI() : View(180, 28) {}
    DECOR(Rectangle, at(0, 0, 180, 28), {.colour = 0x202020});
    DECOR(Rectangle, at(0, 0, 180, 28).named("selectBox"), {.colour = 0x3a6ea5});
    CONTROL(Label, _tfText, at(0, 0, 180, 28), {.size = 16, .padding = 6});

    void setDataSource(const QString& text) { _tfText.setText(text); }
};

} // namespace

ComboBox::ComboBox(const Props& props)
    : Button({.skin = props.skin, .grid = props.grid, .size = props.size}), props(props) {}

void ComboBox::setLabels(const QStringList& labels) {
    // An open list still shows the old labels. onSelect is not called for this reset.
    open.end();
    props.labels = labels;
    selection = -1;
    setLabel({});
}

void ComboBox::setSelectedIndex(int index) {
    // Choosing the current entry again calls nothing. An index outside the labels, such as -1,
    // gives an empty text.
    if (std::exchange(selection, index) == index)
        return;
    setLabel(props.labels.value(index));
    if (onSelect)
        onSelect(index);
}

Node* ComboBox::find(const QString& segment) {
    return choices ? choices->find(segment) : child(segment);
}

void ComboBox::pointer(PointerEvent& event) {
    Button::pointer(event);
    // Checking `choices` prevents a second list on top of the first.
    if (event.type == Pointer::Click && stage() && !choices && !props.labels.isEmpty())
        dropDown();
}

void ComboBox::removedFromStage() {
    Button::removedFromStage();
    open.end();
}

void ComboBox::dropDown() {
    // Covers the stage, so that a tap anywhere else folds the choices away.
    Node& cover = stage()->add<Node>(at(0, 0, stage()->width(), stage()->height()));
    // The list hangs from the button's lower left corner, converted because the cover uses the
    // stage's coordinates.
    const QPointF corner = toStage().map(rect().bottomLeft());
    auto& list = cover.add<List<ChoiceUI, QString>>(at(corner.x(), corner.y()), {.rows = props.visibleRows});
    list.onTap([this](const QString&, int index) { setSelectedIndex(index); });
    list.setRows(std::vector(props.labels.cbegin(), props.labels.cend()));
    list.setSelectedIndex(selection);
    list.scrollTo(std::max(0, selection));
    choices = &list;
    cover.on(Pointer::Click, open, [this] { open.end(); });
    // The handler holds the cover, so it stays alive while being removed, even when its own click
    // led here. `choices` is cleared first, so find() no longer reaches into the list.
    open.onEnd([this, held = cover.shared_from_this()] {
        choices = nullptr;
        held->removeFromParent();
    });
}
