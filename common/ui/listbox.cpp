// SPDX-License-Identifier: GPL-3.0-or-later
#include "listbox.h"

#include "listboxaccessible.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace common {

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    installListBoxAccessibility();
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    // A view that takes the focus by the keyboard or by its window's activation makes
    // its first item current by itself; one focused by the mouse does not. No item is
    // current until the user moves to one, and the first arrow key then picks the first.
    QFocusEvent asByTheMouse(event->type(), Qt::MouseFocusReason);
    QListWidget::focusInEvent(&asByTheMouse);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    QListWidgetItem *pressed = itemAt(event->position().toPoint());
    if (pressed && pressed == currentItem() && pressed->isSelected())
        emit itemChosen(pressed);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the button held moves the selection from item to item.
    QListWidgetItem *before = currentItem();
    QListWidget::mouseMoveEvent(event);
    chooseWhenMoved(before);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    QListWidgetItem *before = currentItem();
    QListWidget::keyPressEvent(event);
    chooseWhenMoved(before);
}

void ListBox::chooseWhenMoved(QListWidgetItem *before)
{
    QListWidgetItem *now = currentItem();
    if (now && now != before && now->isSelected())
        emit itemChosen(now);
}

bool ListBox::chooseRow(int row)
{
    QListWidgetItem *picked = item(row);
    if (!picked || !isVisible() || !isEnabled())
        return false;
    setCurrentItem(picked, QItemSelectionModel::ClearAndSelect);
    scrollToItem(picked);
    emit itemChosen(picked);
    return true;
}

ListBox *makeListBox(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *list = new ListBox(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    return list;
}

} // namespace common
