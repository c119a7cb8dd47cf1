#include "ui/List.h"

#include "base/Number.h"
#include "ui/Button.h"

#include <cmath>

ListBase::ListBase(const ListProps& props)
    : props(props), cells(add<Node>()), bar(add<ScrollBar>({}, {props.bar, props.horizontal})) {
    bar.onChange = [this] {
        showCells();
        onScroll();
    };
}

int ListBase::lineCount() const {
    return (rowCount + across() - 1) / across();
}

int ListBase::linesInView() const {
    // A sideways list that leaves `columns` at its default shows as many as fit.
    const int given = props.horizontal ? (props.columns > 1 ? props.columns : 0) : props.rows;
    if (given > 0)
        return given;
    if (along(givenSize) <= 0 || along(pitch()) <= 0)
        return std::max(1, lineCount());
    return std::max(1, toInt((along(givenSize) - along(cellSize)) / along(pitch())) + 1);
}

double ListBase::lengthOf(int lines) const {
    return lines > 0 ? (lines - 1) * along(pitch()) + along(cellSize) : 0;
}

QSizeF ListBase::contentSize() const {
    if (props.free)
        return {0, 0};
    const double barRoom = props.bar.isEmpty() ? 0 : ScrollBar::thickness + 4;
    const QSizeF breadth = pitch() * (across() - 1) + cellSize + QSizeF(barRoom, barRoom);
    const double length = lengthOf(linesInView());
    return props.horizontal ? QSizeF(length, breadth.height()) : QSizeF(breadth.width(), length);
}

void ListBase::addSlot() {
    Node& cell = makeCell(cells);
    cell.setScale(props.cellScale);
    cell.setVisible(false);
    cellSize = cell.size() * props.cellScale;
    slots.push_back({&cell});
}

void ListBase::setCount(int count) {
    rowCount = count;
    if (slots.empty())
        addSlot();
    if (selection >= count)
        selection = -1;
    refresh();
    onScroll();
}

void ListBase::refresh() {
    for (Slot& slot : slots)
        slot.index = -1;
    arrange();
}

void ListBase::setRowSpace(double space) {
    if (change(props.spaceY, space))
        refresh();
}

void ListBase::arrange() {
    if (slots.empty())
        return;
    if (!props.free) {
        const double length =
            paged ? (pageCount() - 1) * linesInView() * along(pitch()) + along(size()) : lengthOf(lineCount());
        bar.dock(size());
        bar.setRange(props.scrolls ? length : 0, along(size()));
        // Cuts only along the scrolling direction, so that marks may overhang the sides.
        constexpr double overhang = 24;
        const QMarginsF sides =
            props.horizontal ? QMarginsF(0, overhang, 0, overhang) : QMarginsF(overhang, 0, overhang, 0);
        // A glimpse of the next line invites a drag, but a page shows only its own.
        QRectF window = rect();
        if (paged && !props.horizontal)
            window.setHeight(std::min(height(), lengthOf(linesInView())));
        setClip(bar.max() > 0 ? std::optional(window + sides) : std::nullopt);
    }
    showCells();
}

void ListBase::showCells() {
    int first = 0, end = std::max(rowCount, props.keepEmpty ? pageSize() : 0);
    if (bar.max() > 0 && along(pitch()) > 0) {
        first = std::max(0, toInt(std::floor((bar.value() - along(cellSize)) / along(pitch()))) + 1) * across();
        const int lastLine = toInt(std::ceil((bar.value() + along(size())) / along(pitch())));
        end = std::min(props.keepEmpty ? lastLine * across() : rowCount, lastLine * across());
    } else if (!props.scrolls && !props.free) {
        end = std::min(end, pageSize());
    }

    // Cells whose rows stay in view keep them; the others take the rows that come in.
    for (Slot& slot : slots)
        if (slot.index < first || slot.index >= end)
            slot.index = -1;
    // Only the last line can be short.
    const auto indentOf = [this](int line) {
        const int unfilled =
            props.horizontal ? linesInView() - lineCount() : across() - std::min(across(), rowCount - line * across());
        return props.centred ? std::max(0, unfilled) * pitch().width() / 2 : 0;
    };
    for (int index = first; index < end; ++index) {
        if (cellNode(index))
            continue;
        const auto spare = std::size_t(std::ranges::find(slots, -1, &Slot::index) - slots.begin());
        if (spare == slots.size())
            addSlot();
        slots[spare].index = index;
        const Slot slot = slots[spare];
        if (!props.free) {
            const int line = index / across(), place = index % across();
            slot.cell->setPos(indentOf(line) + (props.horizontal ? line : place) * pitch().width(),
                              (props.horizontal ? place : line) * pitch().height());
        }
        slot.cell->setVisible(true);
        slot.cell->setSolid(props.selectable || hearsTaps());
        showSelection(slot);
        renderCell(*slot.cell, index);
    }
    for (const Slot& slot : slots)
        if (slot.index < 0)
            slot.cell->setVisible(false);
    // Overlapping cells stack in row order, whichever was reused.
    if (!props.free && (props.spaceX < 0 || props.spaceY < 0))
        for (int index = first; index < end; ++index)
            if (Node* cell = cellNode(index))
                cell->raise();
    cells.setPos(props.horizontal ? -bar.value() : 0, props.horizontal ? 0 : -bar.value());
}

Node* ListBase::cellNode(int index) const {
    const auto found = std::ranges::find(slots, index, &Slot::index);
    return index >= 0 && found != slots.end() ? found->cell : nullptr;
}

void ListBase::setSelectedIndex(int index) {
    if (std::exchange(selection, index) == index)
        return;
    for (const Slot& slot : slots)
        showSelection(slot);
    if (onSelect)
        onSelect(index);
}

void ListBase::showSelection(const Slot& slot) {
    const bool selected = slot.index >= 0 && slot.index == selection;
    Node* mark = slot.cell->find(QStringLiteral("selectBox"));
    if (auto* button = dynamic_cast<Button*>(mark))
        button->setSelected(selected);
    else if (auto* clip = dynamic_cast<Clip*>(mark); clip && clip->frameCount() > 1)
        clip->setIndex(selected);
    else if (mark)
        mark->setVisible(selected);
}

void ListBase::scrollTo(int index) {
    bar.jumpTo(index / across() * along(pitch()));
}

int ListBase::startIndex() const {
    return along(pitch()) > 0 ? roundToInt(bar.value() / along(pitch())) * across() : 0;
}

int ListBase::pageCount() const {
    return std::max(1, (rowCount + pageSize() - 1) / pageSize());
}

int ListBase::page() const {
    return startIndex() / pageSize();
}

void ListBase::setPage(int page) {
    if (!std::exchange(paged, true))
        arrange();
    scrollTo(std::clamp(page, 0, pageCount() - 1) * pageSize());
}

Node* ListBase::find(const QString& segment) {
    bool isNumber = false;
    const int index = segment.toInt(&isNumber);
    if (!isNumber)
        return child(segment);
    const Node* cell = cellNode(index);
    if (index >= 0 && index < rowCount && (!cell || !rect().contains(cell->boundsIn(*this))))
        scrollTo(index);
    return cellNode(index);
}

void ListBase::pointer(PointerEvent& event) {
    if (!props.free && props.scrolls)
        bar.follow(event, *this);
    if (event.type != Pointer::Click)
        return;
    const auto slot = std::ranges::find_if(slots, [&](const Slot& held) { return held.cell->contains(*event.target); });
    if (slot == slots.end() || slot->index < 0 || slot->index >= rowCount)
        return;
    const int index = slot->index;
    const bool onButton = dynamic_cast<Button*>(event.target) && event.target->onClick;
    if (props.selectable) {
        showSelection(*slot); // a check box as the mark has just flipped itself
        setSelectedIndex(index);
    }
    if (!onButton)
        tapped(index);
}
