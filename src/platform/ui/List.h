#pragma once

#include "base/Checked.h"
#include "ui/ScrollBar.h"

struct ListProps {
    /// The cells in view. 0 along the scrolling direction means as many as fit, or all if the list has no size.
    int columns = 1, rows = 0;
    double spaceX = 0, spaceY = 0;
    /// Scales every cell.
    double cellScale = 1;
    /// Fills column by column and scrolls sideways; `rows` is then at least 1.
    bool horizontal = false;
    /// The scroll bar's skin; without one the list scrolls by dragging alone.
    QString bar;
    bool scrolls = true;
    /// A tap selects the cell, which shows through its child named "selectBox".
    bool selectable = false;
    /// Cells in view that have no row stay visible.
    bool keepEmpty = false;
    /// Rows that do not fill their line stand in its middle; sideways, too few lines stand in the middle.
    bool centred = false;
    /// Every row gets a cell, and the owner places it.
    bool free = false;
};

/// Everything of a list that does not depend on its cell and row types. Only the cells in view exist.
class ListBase : public Node {
public:
    /// The selection changed, by a tap or by code; -1 is none.
    std::function<void(int index)> onSelect;
    /// The scroll position or the number of rows changed.
    Signal<> onScroll;

    int count() const { return rowCount; }
    /// Draws the cells in view again.
    void refresh();
    void setRowSpace(double space);

    int selectedIndex() const { return selection; }
    void setSelectedIndex(int index);

    ScrollBar& scrollBar() { return bar; }
    /// Brings the row's line to the start, as far as the list can scroll.
    void scrollTo(int index);
    /// The first row in view.
    int startIndex() const;
    int pageSize() const { return across() * linesInView(); }
    int pageCount() const;
    int page() const;
    /// Also lets the last page start at the top, however few rows it has.
    void setPage(int page);

    /// A number finds the cell of that row, scrolling to it if need be.
    Node* find(const QString& segment) override;

protected:
    explicit ListBase(const ListProps& props);

    virtual Node& makeCell(Node& parent) = 0;
    virtual void renderCell(Node& cell, int index) = 0;
    virtual bool hearsTaps() const = 0;
    virtual void tapped(int index) = 0;

    void setCount(int count);
    Node* cellNode(int index) const;

    QSizeF contentSize() const override;
    void resized() override { arrange(); }
    bool wantsPointer() const override { return bar.max() > 0; }
    void pointer(PointerEvent& event) override;

private:
    struct Slot {
        Node* cell;
        int index = -1;
    };

    int across() const { return std::max(1, props.horizontal ? props.rows : props.columns); }
    int linesInView() const;
    int lineCount() const;
    /// From one cell to the next.
    QSizeF pitch() const { return cellSize + QSizeF(props.spaceX, props.spaceY); }
    double along(QSizeF size) const { return props.horizontal ? size.width() : size.height(); }
    double lengthOf(int lines) const;
    void addSlot();
    void arrange();
    void showCells();
    void showSelection(const Slot& slot);

    ListProps props;
    Node& cells;
    ScrollBar& bar;
    std::vector<Slot> slots;
    QSizeF cellSize{0, 0};
    int rowCount = 0, selection = -1;
    bool paged = false;
};

/// Shows rows in cells of a layout or view class. A cell with `setDataSource(row)` draws itself unless onRender is set.
template <class Cell, class Row>
class List : public ListBase {
public:
    using Props = ListProps;
    explicit List(const Props& props) : ListBase(props) {}

    /// `(Cell&, const Row&)` or `(Cell&, const Row&, int index)`. Cells are reused, so it must set all that can differ.
    template <class F>
    void onRender(F draw) {
        if constexpr (std::invocable<F&, Cell&, const Row&, int>)
            render = std::move(draw);
        else
            render = [draw](Cell& cell, const Row& row, int) { draw(cell, row); };
    }
    /// For the cells that `keepEmpty` leaves without a row.
    std::function<void(Cell&, int index)> onRenderEmpty;
    /// `(const Row&)` or `(const Row&, int index)`: a tap on a cell, other than on one of its buttons.
    template <class F>
    void onTap(F handler) {
        tap = adaptHandler<const Row&, int>(std::move(handler));
    }

    const CheckedList<Row>& rows() const { return data; }
    /// Draws them at once, and keeps the scroll position where it can.
    void setRows(CheckedList<Row> rows) {
        data = std::move(rows);
        setCount(data.size());
    }
    /// An empty row when nothing is selected.
    Row selectedRow() const { return data.value(selectedIndex()); }
    /// Empty unless that row is in view.
    Checked<Cell> cell(int index) const { return static_cast<Cell*>(cellNode(index)); }

private:
    Node& makeCell(Node& parent) override { return parent.add<Cell>(); }
    bool hearsTaps() const override { return bool(tap); }

    void renderCell(Node& node, int index) override {
        Cell& cell = static_cast<Cell&>(node);
        if (!data.has(index) && onRenderEmpty)
            onRenderEmpty(cell, index);
        else if (data.has(index) && render)
            render(cell, data[index], index);
        else if constexpr (requires { cell.setDataSource(data.value(index)); })
            cell.setDataSource(data.value(index));
    }

    void tapped(int index) override {
        // A copy, because the handler may replace the rows.
        if (tap && data.has(index))
            tap(Row(data[index]), index);
    }

    CheckedList<Row> data;
    std::function<void(Cell&, const Row&, int)> render;
    std::function<void(const Row&, int)> tap;
};
