// SPDX-License-Identifier: GPL-3.0-or-later
#include "listboxaccessible.h"

#include "listbox.h"

#include <QWindow>

namespace common {

namespace {

// Matches a ListBox by the exact class name the accessibility framework passes in. Any other
// class, or a null or non-widget object, gets nullptr, so the framework falls back to its other
// factories or Qt's own interfaces.
QAccessibleInterface *listBoxAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(ListBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new ListBoxAccessible(static_cast<ListBox *>(object));
    return nullptr;
}

} // namespace

void installListBoxAccessibility()
{
    // The function-local static runs the lambda only on the first call, so each ListBox
    // constructor may call this and the factory is still installed just once.
    static const bool installed = [] {
        QAccessible::installFactory(listBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ListBoxAccessible::ListBoxAccessible(ListBox *list) : QAccessibleWidget(list, QAccessible::List)
{
}

ListBoxAccessible::~ListBoxAccessible()
{
    // The row interfaces sit in Qt's registry by id, so they are deleted here and none is left
    // behind once the list's own interface is gone.
    forgetRows();
}

ListBox *ListBoxAccessible::list() const
{
    return static_cast<ListBox *>(widget());
}

// Deletes each cached row interface through Qt's registry and empties the map, so the next cellAt
// builds fresh rows.
void ListBoxAccessible::forgetRows()
{
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
    m_rows.clear();
}

int ListBoxAccessible::childCount() const
{
    return rowCount();
}

int ListBoxAccessible::rowCount() const
{
    return list()->count();
}

QAccessibleInterface *ListBoxAccessible::child(int index) const
{
    return cellAt(index, 0);
}

// A row's interface is built on its first request and registered with Qt, which then holds it. Its
// id is cached by row so later requests return the same object. For example, cellAt(2, 0) twice
// gives one interface, while cellAt(2, 1) or a row past count() gives nullptr.
QAccessibleInterface *ListBoxAccessible::cellAt(int row, int column) const
{
    if (column != 0 || row < 0 || row >= rowCount())
        return nullptr;
    if (const auto known = m_rows.constFind(row); known != m_rows.cend())
        return QAccessible::accessibleInterface(*known);
    auto *cell = new ListBoxRowAccessible(list(), row);
    m_rows.insert(row, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only a valid row of this same list has an index; a row of another list, or one whose list is
    // gone, gives -1.
    const auto *row = dynamic_cast<const ListBoxRowAccessible *>(child);
    return row && row->isValid() && row->listBox() == list() ? row->rowIndex() : -1;
}

QAccessibleInterface *ListBoxAccessible::childAt(int x, int y) const
{
    // The coordinates arrive in screen space, and itemAt works in the viewport's coordinates.
    const QPoint inView = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem *item = list()->itemAt(inView);
    return item ? cellAt(list()->row(item), 0) : nullptr;
}

QAccessibleInterface *ListBoxAccessible::focusChild() const
{
    // With no current row, currentRow() is -1, which cellAt turns into nullptr.
    return list()->hasFocus() ? cellAt(list()->currentRow(), 0) : nullptr;
}

void *ListBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QList<QAccessibleInterface *> ListBoxAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (const int row : selectedRows())
        cells << cellAt(row, 0);
    return cells;
}

QList<int> ListBoxAccessible::selectedRows() const
{
    QList<int> rows;
    // Each call scans every item, so selectedRowCount and selectedCellCount each cost one pass
    // over the list.
    for (int row = 0; row < rowCount(); ++row)
        if (list()->item(row)->isSelected())
            rows << row;
    return rows;
}

bool ListBoxAccessible::isRowSelected(int row) const
{
    const QListWidgetItem *item = list()->item(row);
    return item && item->isSelected();
}

bool ListBoxAccessible::selectRow(int row)
{
    // Goes through chooseRow, so itemChosen is emitted as for a click, and false is returned while
    // the list is hidden or disabled.
    return list()->chooseRow(row);
}

void ListBoxAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    Q_UNUSED(event);
    // Rows added or taken away move the others: each is asked for afresh.
    forgetRows();
}

ListBoxRowAccessible::ListBoxRowAccessible(ListBox *list, int row) : m_list(list), m_row(row)
{
}

bool ListBoxRowAccessible::isValid() const
{
    // The QPointer becomes null once the ListBox is destroyed. A row that outlives its list, or
    // lies past the count after items were taken away, therefore reports itself invalid.
    return m_list && m_row >= 0 && m_row < m_list->count();
}

QWindow *ListBoxRowAccessible::window() const
{
    return m_list ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface *ListBoxRowAccessible::parent() const
{
    return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

QString ListBoxRowAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return m_list->item(m_row)->text();
}

QRect ListBoxRowAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect inView = m_list->visualItemRect(m_list->item(m_row));
    // visualItemRect is in viewport coordinates; moving it by the viewport's global origin gives
    // the screen rectangle.
    return inView.translated(m_list->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State ListBoxRowAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
    state.disabled = !m_list->isEnabled();
    state.invisible = !m_list->isVisible();
    // The row counts as offscreen when it has been scrolled wholly out of the visible viewport.
    state.offscreen = !m_list->viewport()->rect().intersects(m_list->visualItemRect(m_list->item(m_row)));
    return state;
}

void *ListBoxRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    // A row offers only the cell and action interfaces; every other kind is refused.
    return nullptr;
}

bool ListBoxRowAccessible::isSelected() const
{
    return isValid() && m_list->item(m_row)->isSelected();
}

QStringList ListBoxRowAccessible::actionNames() const
{
    return {toggleAction(), pressAction()};
}

void ListBoxRowAccessible::doAction(const QString &actionName)
{
    // Both choose the row, as a click does: a toggle never takes a choice back.
    if (isValid() && (actionName == toggleAction() || actionName == pressAction()))
        m_list->chooseRow(m_row);
}

} // namespace common
