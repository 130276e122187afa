// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace fixture {

/// Waits until the window is exposed and active, as a user meets it: its focus has
/// been given and the events of its showing have run.
[[nodiscard]] inline bool waitUntilActive(QWidget *window)
{
    if (!window || !QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

/// Clicks the item where it stands in the list, as the mouse does.
inline void clickItem(QListWidget *list, QListWidgetItem *item)
{
    QVERIFY(list && item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

/// Clicks the window's button or option button with the mouse, an option on its circle (the
/// centre of a stretched option lies beyond its caption).
inline void clickButton(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    QVERIFY2(button && button->isVisible(), qPrintable(name));
    const QPoint where =
        qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, where);
}

/// Presses and releases a key as the keyboard does: the window system hands it to the
/// window, which gives it to its focused control.
inline void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY(window && window->windowHandle());
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

/// The objectName of the window's control that has the keyboard focus, which its keys go
/// to; empty when none has.
inline QString focusName(const QWidget *window)
{
    const QWidget *focused = window ? window->focusWidget() : nullptr;
    return focused && !focused->isWindow() ? focused->objectName() : QString();
}

} // namespace fixture
