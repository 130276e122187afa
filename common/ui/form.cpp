// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "look.h"
#include "outsidecontrols.h"
#include "scrollingsurface.h"
#include "windowregistry.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QResizeEvent>

namespace common {

Form::Form(WindowRegistry &windows, const QString &name, const QString &caption) : m_windows(windows)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::window);
    setPalette(pal);
    m_scroller = new ScrollingSurface(this);
}

void Form::Form_Load()
{
}

void Form::setVisible(bool visible)
{
    if (visible)
        adoptControls();
    QWidget::setVisible(visible);
}

void Form::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // A control made while the window is on the screen moves onto the surface as soon as
    // the handler that made it returns.
    if (event->added() && event->child()->isWidgetType() && m_scroller && !m_adoptionQueued) {
        m_adoptionQueued = true;
        QMetaObject::invokeMethod(this, &Form::adoptControls, Qt::QueuedConnection);
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scroller->setGeometry(rect());
}

void Form::adoptControls()
{
    m_adoptionQueued = false;
    const QObjectList children = this->children();
    for (QObject *child : children) {
        auto *control = qobject_cast<QWidget *>(child);
        // Dialogs and message boxes are windows of their own.
        if (control && control != m_scroller && !control->isWindow())
            m_scroller->adopt(control);
    }
    withdrawControlsOutsideTheirFrames(m_scroller->surface());
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_windows.closeRequested(*this))
        event->accept();
    else
        event->ignore();
}

} // namespace common
