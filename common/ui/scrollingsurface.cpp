// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrollingsurface.h"

#include <QApplication>
#include <QEvent>

namespace common {

namespace {

// Room kept around a control that the keyboard brings into view.
constexpr int focusMargin = 8;

} // namespace

ScrollingSurface::ScrollingSurface(QWidget *window) : QScrollArea(window)
{
    setObjectName(QStringLiteral("scrollingsurface"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);
    // The window's own background shows through, so that the controls stand on it as before.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);

    auto *surface = new QWidget;
    surface->setObjectName(QStringLiteral("surface"));
    surface->resize(0, 0);
    setWidget(surface);
    // setWidget made this area the surface's event filter too.
    surface->setAutoFillBackground(false);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });
}

void ScrollingSurface::adopt(QWidget *control)
{
    const bool hidden = control->isHidden();
    const QRect place = control->geometry();
    control->setParent(surface());
    control->setGeometry(place);
    control->setVisible(!hidden);
    control->installEventFilter(this);
    fitToControls();
}

bool ScrollingSurface::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched != surface())
            fitToControls();
        break;
    case QEvent::ChildRemoved:
        if (watched == surface())
            fitToControls();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollingSurface::fitToControls()
{
    // A hidden control takes no room: the bars appear only while a shown one lies beyond.
    QSize reach(0, 0);
    for (QObject *child : surface()->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow() || control->isHidden())
            continue;
        const QRect place = control->geometry();
        reach = reach.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
    }
    if (surface()->size() != reach)
        surface()->resize(reach);
}

void ScrollingSurface::followFocus(QWidget *now)
{
    // A control reached by the keyboard comes into view.
    if (now && surface()->isAncestorOf(now))
        ensureWidgetVisible(now, focusMargin, focusMargin);
}

} // namespace common
