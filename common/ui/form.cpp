// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "lightpalette.h"
#include "look.h"
#include "outsidecontrols.h"
#include "windowregistry.h"
#include "windowscroller.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>

namespace common {

// m_focus is built from *this before the body runs, so FocusKeeper may only store the reference
// and connect here, not look at controls.
Form::Form(WindowRegistry &windows, const QString &name, const QString &caption) : m_windows(windows), m_focus(*this)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::window);
    takeLightColours(pal, {QPalette::WindowText});
    setPalette(pal);
    m_scroller = new WindowScroller(this);
}

void Form::Form_Load()
{
}

void Form::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // m_scroller is still null while the scroller itself is added as a child during construction,
    // so that child is not watched; each control added later is.
    if (event->added() && m_scroller)
        if (auto *control = qobject_cast<QWidget *>(event->child()))
            m_scroller->watch(control);
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each resize refits the scroller to the window's new size.
    m_scroller->fit();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // What cannot be seen cannot be chosen.
    withdrawControlsOutsideTheirFrames(this);
    m_scroller->fit();
    // A spontaneous show comes from the window system, for example a restore; only a show by the
    // program moves the focus, so a restored window keeps the user's focus.
    if (!event->spontaneous())
        m_focus.focusFirstControl();
}

void Form::wheelEvent(QWheelEvent *event)
{
    m_scroller->wheel(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Whether the window closes is left to the registry; an ignored event keeps it open.
    if (m_windows.closeRequested(*this))
        event->accept();
    else
        event->ignore();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no default button: Return and Enter reach it unused from the
    // focused control.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        if (button && isAncestorOf(button) && reachable(button, this)) {
            // Auto-repeated keys are accepted but do not click, so holding Return presses the
            // button once.
            if (!event->isAutoRepeat())
                button->click();
            event->accept();
            return;
        }
    }
    // Other keys, and Return on a focus that is not a reachable button here, get QWidget's
    // handling.
    QWidget::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab follow FocusKeeper's stops instead of Qt's focus chain; false means no
    // control takes the focus.
    return m_focus.moveOn(next);
}

} // namespace common
