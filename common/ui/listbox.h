// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace common {

/// A list box whose items are chosen by the user alone: a click on an item, or a key
/// (arrows, Home, End, a letter) that moves to one while the list has the focus. Taking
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
    void chooseWhenMoved(QListWidgetItem *before);
};

/// Creates a list box on the parent with the given objectName.
ListBox *makeListBox(QWidget *parent, const QString &name);

} // namespace common
