// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace common {

class ListBoxAccessible;
class ListBoxRowAccessible;

/// A list box whose items are chosen by the user alone: a click on an item, a key (arrows,
/// Home, End, a letter) that moves to one while the list has the focus, or a screen reader
/// choosing a row (its row's Toggle or Press action, or the list's row selection). Taking
/// the focus, filling or clearing the list, or setting the current row in code chooses
/// nothing, so a window never acts on an item the user did not pick.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

signals:
    /// The user chose the item, also when it was the item chosen before.
    void itemChosen(QListWidgetItem *item);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ListBoxAccessible;
    friend class ListBoxRowAccessible;

    void chooseWhenMoved(QListWidgetItem *before);
    /// Chooses the row as a click on it does, also when it is selected already; nothing
    /// while the list cannot take a click. Returns whether the row was chosen.
    bool chooseRow(int row);
};

/// Creates a list box on the parent with the given objectName and, for screen readers, the
/// name that says what it lists.
ListBox *makeListBox(QWidget *parent, const QString &name, const QString &accessibleName = {});

} // namespace common
