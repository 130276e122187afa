// SPDX-License-Identifier: GPL-3.0-or-later
#include "mousepointer.h"

#include <QApplication>
#include <QCursor>

namespace common {

void setBusyPointer()
{
    // One override at most, however often the busy pointer is asked for.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void setNormalPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void beep()
{
    QApplication::beep();
}

} // namespace common
