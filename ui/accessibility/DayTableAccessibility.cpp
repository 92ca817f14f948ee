/*
 * Presents a table view of days to assistive technology as a list whose items are the single
 * cells. The table's interface makes a cell's interface when it is first asked for, registers it
 * with Qt and remembers its id, so later queries get the same object. Cells keep no text or state:
 * they hold their row and column and read the view, its model and the naming function at each
 * query. That function lives in a property of the view, so SetDayCellNames must run before any
 * name is asked for.
 */
#include "ui/accessibility/DayTableAccessibility.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

#include <utility>

namespace {

using TCellName = std::function<QString(int, int)>;

const char* const kDayTableName = "lunarconv_dayTableName";

// Without the property this yields an empty std::function, and calling that throws
// std::bad_function_call.
TCellName NameOf(const QTableView* view) { return view->property(kDayTableName).value<TCellName>(); }

// One cell, identified by its position rather than by a model index. It has no QObject, so Qt
// can't find it through one: it is reachable only through the table's interface, which is its
// parent.
class TDayCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TDayCellAccessible(QTableView* view, int row, int column) : view_(view), row_(row), column_(column) {}

    // The QPointer turns null when the view is destroyed, and the model may have lost rows since
    // the cell was made; the methods that read the model check this first.
    bool isValid() const override { return view_ && row_ < view_->model()->rowCount() && column_ < 7; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Row 0 of the model holds the column headings, so days start at row 1.
    QAccessible::Role role() const override { return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return NameOf(view_)(row_, column_);
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect cell = view_->visualRect(view_->model()->index(row_, column_));
        // visualRect() answers in viewport coordinates, so the viewport, not the view, must map
        // them to the screen.
        return {view_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const QModelIndex index = view_->model()->index(row_, column_);
        if (row_ > 0) {
            state.focusable = state.selectable = true;
            // The current cell counts as focused only while the view has the keyboard focus, so at
            // most one cell reports it.
            state.focused = view_->hasFocus() && view_->currentIndex() == index;
            state.selected = view_->selectionModel()->isSelected(index);
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the result is a void pointer, and with two base classes the cell part
        // lies at another address than the object itself.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // The cell as a cell of the table.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        auto* table = parent() ? parent()->tableInterface() : nullptr;
        // A heading has no heading above it, so row 0 gives an empty list.
        return table && row_ > 0 ? QList<QAccessibleInterface*>{table->cellAt(0, column_)}
                                 : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int Row() const { return row_; }
    int Column() const { return column_; }

private:
    QPointer<QTableView> view_;
    int row_;
    int column_;
};

// The view's interface: a list by role that also answers as a table. It maps between cell
// positions and child indexes, and owns the lifetime of the cells it registered.
class TDayTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TDayTableAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::List) {}

    ~TDayTableAccessible() override {
        // Cells have no QObject whose end would remove them from Qt's cache, so the table's
        // interface takes them along.
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    }

    QTableView* View() const { return static_cast<QTableView*>(widget()); }

    // Qt's table view numbers the children of its accessibility events as its own interface
    // does, with a place for the header row and the header column even when they are hidden
    // (as here): index (row + 1) * (columns + 1) + column + 1. The header places stay empty.
    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Undoes ChildIndex. With 7 columns, index 19 gives row 19 / 8 - 1 = 1 and column 19 % 8 -
        // 1 = 2; indexes 0 to 7 give row -1 and index 8 gives column -1, which are header places.
        const int row = index / (columnCount() + 1) - 1, column = index % (columnCount() + 1) - 1;
        if (row < 0 || column < 0) return nullptr;
        // An index not yet in the hash yields 0, which is no valid id, so the cell is made below.
        if (const auto id = cells_.value(index)) return QAccessible::accessibleInterface(id);
        // Qt's accessibility cache owns the cell from here and deletes it with its id.
        auto* cell = new TDayCellAccessible(View(), row, column);
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(cell);
        cells_.insert(index, id);
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface of another kind, or null, fails the cast and gives -1.
        const auto* cell = dynamic_cast<const TDayCellAccessible*>(child);
        return cell ? ChildIndex(cell->Row(), cell->Column()) : -1;
    }

    // Must stay the exact inverse of the division in child(). With 7 columns, row 1 and column 2
    // give 2 * 8 + 2 + 1 = 19.
    int ChildIndex(int row, int column) const { return (row + 1) * (columnCount() + 1) + column + 1; }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates, while indexAt() expects the viewport's; a point
        // on no cell gives an invalid index and so null.
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table interface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return child(ChildIndex(row, column));
    }
    int columnCount() const override { return View()->model()->columnCount(); }
    int rowCount() const override { return View()->model()->rowCount(); }
    int selectedCellCount() const override { return int(View()->selectionModel()->selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : View()->selectionModel()->selectedIndexes())
            cells << cellAt(index.row(), index.column());
        return cells;
    }
    // Row 0 is the heading row, so its cell's name describes the column.
    QString columnDescription(int column) const override { return NameOf(View())(0, column); }
    QString rowDescription(int) const override { return {}; }
    // Selection is reported by cell only: rows and columns never count as selected, and requests
    // to select them are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}  // names are read afresh

private:
    // Child index to registered id, filled by child(), which is const, hence mutable.
    mutable QHash<int, QAccessible::Id> cells_;
};

}  // namespace

void SetDayCellNames(QTableView* days, std::function<QString(int row, int column)> name) {
    days->setProperty(kDayTableName, QVariant::fromValue(TCellName(std::move(name))));
}

QAccessibleInterface* NewDayTableAccessible(QTableView* days) { return new TDayTableAccessible(days); }

bool IsDayTableAccessible(QAccessibleInterface* interface) {
    // Null gives false too, as a dynamic_cast of null is null.
    return dynamic_cast<TDayTableAccessible*>(interface) != nullptr;
}
