// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "lightpalette.h"
#include "look.h"
#include "windowregistry.h"

#include <QCloseEvent>

namespace common {

Form::Form(WindowRegistry &windows, const QString &name, const QString &caption) : m_windows(windows)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::window);
    takeLightColours(pal, {QPalette::WindowText});
    setPalette(pal);
}

void Form::Form_Load()
{
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_windows.closeRequested(*this))
        event->accept();
    else
        event->ignore();
}

} // namespace common
