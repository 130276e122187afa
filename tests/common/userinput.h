// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QTest>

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

} // namespace fixture
