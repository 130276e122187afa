// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/form.h"
#include "common/ui/windowregistry.h"

#include <QApplication>
#include <QCursor>
#include <QStringList>

#include <algorithm>

namespace fixture {

/// Whether the program holds the window, shown or hidden.
inline bool isLoaded(const common::WindowRegistry &windows, const QString &name)
{
    return windows.find(name) != nullptr;
}

/// Whether the window is loaded and on the screen.
inline bool isVisible(const common::WindowRegistry &windows, const QString &name)
{
    const common::Form *form = windows.find(name);
    return form && form->isVisible();
}

/// The names of the program's windows on the screen, in alphabetical order.
inline QStringList visibleNames(const common::WindowRegistry &windows)
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<common::Form *>(widget);
            form && form->isVisible() && windows.find(form->objectName()) == form)
            names.append(form->objectName());
    std::sort(names.begin(), names.end());
    return names;
}

/// Whether the mouse pointer shows that the program is busy.
inline bool isBusyPointer()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace fixture
