// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "look.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

namespace common {

Form::Form(WindowRegistry &windows, const QString &name, const QString &caption) : m_windows(windows), m_focus(*this)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::window);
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

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_focus.focusFirstControl();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no default button: Return and Enter reach it unused from the
    // focused control.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        if (button && isAncestorOf(button) && reachable(button, this)) {
            if (!event->isAutoRepeat())
                button->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    return m_focus.moveOn(next);
}

} // namespace common
