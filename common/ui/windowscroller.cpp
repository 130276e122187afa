// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowscroller.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// Room kept around a control that the keyboard brings into view.
constexpr int focusMargin = 8;
// One arrow step of either bar moves the controls by this many pixels.
constexpr int pixelsPerWheelStep = 20;

} // namespace

// The bars and their corner are children of the window itself, so scrolling moves the controls
// rather than a viewport.
WindowScroller::WindowScroller(QWidget *window)
    : QObject(window), m_window(window), m_across(new QScrollBar(Qt::Horizontal, window)),
      m_down(new QScrollBar(Qt::Vertical, window)), m_corner(new QWidget(window))
{
    m_across->setObjectName(u"across"_s);
    m_down->setObjectName(u"down"_s);
    m_corner->setObjectName(u"corner"_s);
    m_corner->setAutoFillBackground(true);
    // No part takes the keyboard focus, and each stays hidden until fit() finds it needed.
    for (QWidget *part : parts()) {
        part->setFocusPolicy(Qt::NoFocus);
        part->hide();
    }
    m_across->setSingleStep(pixelsPerWheelStep);
    m_down->setSingleStep(pixelsPerWheelStep);
    // Each bar drives one axis of the offset and keeps the other.
    connect(m_across, &QScrollBar::valueChanged, this, [this](int x) { scrollTo(QPoint(x, m_offset.y())); });
    connect(m_down, &QScrollBar::valueChanged, this, [this](int y) { scrollTo(QPoint(m_offset.x(), y)); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });
}

std::array<QWidget *, 3> WindowScroller::parts() const
{
    return {m_across, m_down, m_corner};
}

bool WindowScroller::isControl(const QObject *object) const
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    const std::array<QWidget *, 3> own = parts();
    // A control is a direct child widget of the window that is not a window itself and is not one
    // of the bars or the corner.
    return widget && widget->parentWidget() == m_window && !widget->isWindow() &&
        std::find(own.begin(), own.end(), widget) == own.end();
}

void WindowScroller::watch(QWidget *control)
{
    // Non-controls and controls already watched are ignored; the control's position at this moment
    // is taken as its place.
    if (!isControl(control) || m_placed.contains(control))
        return;
    m_placed.insert(control, control->pos());
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] {
        m_placed.remove(control);
        fit();
    });
}

bool WindowScroller::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
        if (auto *control = qobject_cast<QWidget *>(watched); control && isControl(control)) {
            // The program placed it at its place in the layout: it scrolls with the others.
            if (control->pos() != m_placed.value(control)) {
                // m_placed holds where the scroller last put the control, so a move anywhere else
                // is a new layout place, from which the offset is taken off. With offset (0, 100),
                // a move to (10, 500) puts the control at (10, 400); the move raises another Move,
                // which then matches and only fits.
                const QPoint place = control->pos() - m_offset;
                m_placed[control] = place;
                if (place != control->pos())
                    control->move(place);
            }
            fit();
        }
        break;
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QSize WindowScroller::layoutReach() const
{
    // A hidden control takes no room: the bars appear only while a shown one lies beyond.
    QSize reach(0, 0);
    for (auto it = m_placed.cbegin(); it != m_placed.cend(); ++it) {
        const QWidget *control = it.key();
        if (control->isHidden() || !isControl(control))
            continue;
        // Translating by the offset gives the layout place: a control shown at y 400 with offset
        // 100 lies at layout y 500. The reach is one past the right and bottom edges.
        const QRect laidOut = control->geometry().translated(m_offset);
        reach = reach.expandedTo(QSize(laidOut.right() + 1, laidOut.bottom() + 1));
    }
    return reach;
}

void WindowScroller::fit()
{
    // Setting ranges can change the bars' values, scroll the controls and raise Move events that
    // call fit() again; the flag stops that recursion.
    if (m_fitting)
        return;
    m_fitting = true;
    const QSize reach = layoutReach();
    const QSize room = m_window->size();
    const int thickness = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_across);
    // Each bar takes room from the other axis, so the across bar is decided twice. Take a window
    // of 800×600, bars 16 thick and a reach of 790×620. Across is false at first. Down is true
    // because 620 > 600. Then across turns true because 790 > 784. The view is 784×584, with
    // ranges 6 and 36.
    bool across = reach.width() > room.width();
    const bool down = reach.height() > room.height() - (across ? thickness : 0);
    across = reach.width() > room.width() - (down ? thickness : 0);
    const QSize view(room.width() - (down ? thickness : 0), room.height() - (across ? thickness : 0));

    m_across->setGeometry(0, view.height(), view.width(), thickness);
    m_down->setGeometry(view.width(), 0, thickness, view.height());
    m_corner->setGeometry(view.width(), view.height(), thickness, thickness);
    // A bar that is not needed gets a range of 0, which brings its value, and so the offset, back
    // to 0.
    m_across->setRange(0, across ? reach.width() - view.width() : 0);
    m_down->setRange(0, down ? reach.height() - view.height() : 0);
    m_across->setPageStep(std::max(1, view.width()));
    m_down->setPageStep(std::max(1, view.height()));
    m_across->setVisible(across);
    m_down->setVisible(down);
    m_corner->setVisible(across && down);
    // Shown parts are raised above the controls that scroll beneath them.
    for (QWidget *part : parts())
        if (part->isVisible())
            part->raise();
    m_fitting = false;
    // The ranges may have shrunk below the offset.
    scrollTo(QPoint(m_across->value(), m_down->value()));
}

void WindowScroller::scrollTo(QPoint offset)
{
    if (offset == m_offset)
        return;
    // The shift is the old offset minus the new one: scrolling down from y 0 to 36 moves every
    // control up 36 pixels.
    const QPoint shift = m_offset - offset;
    m_offset = offset;
    for (auto it = m_placed.begin(); it != m_placed.end(); ++it) {
        // The place is stored before the move, so the Move event this raises matches and is not
        // taken for a new layout place.
        it.value() = it.key()->pos() + shift;
        it.key()->move(it.value());
    }
}

void WindowScroller::wheel(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // The wheel's stronger axis picks the bar. Without that bar shown, the event is ignored so
    // that the parent can take it; otherwise the bar handles it with its own steps.
    QScrollBar *bar = std::abs(delta.x()) > std::abs(delta.y()) ? m_across : m_down;
    if (!bar->isVisible()) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(bar, event);
}

void WindowScroller::followFocus(QWidget *now)
{
    // A control reached by the keyboard comes into view.
    if (!now || now->window() != m_window || now == m_window)
        return;
    // The focused widget's rectangle, in window coordinates, is set against the view that the
    // visible bars leave.
    const QRect place(now->mapTo(m_window, QPoint(0, 0)), now->size());
    const QRect view(0, 0, m_down->isVisible() ? m_down->x() : m_window->width(),
                     m_across->isVisible() ? m_across->y() : m_window->height());
    // A control above or left of the view is brought in with the margin beyond its start. One past
    // the end moves in by its overflow plus the margin, but never further than its start, so a
    // control larger than the view shows its top or left. With view height 584, top 560 and height
    // 60, the view scrolls by 44.
    auto bringIn = [](QScrollBar *bar, int start, int length, int viewLength) {
        if (!bar->isVisible())
            return;
        if (start < 0)
            bar->setValue(bar->value() + start - focusMargin);
        else if (start + length > viewLength)
            bar->setValue(bar->value() + std::min(start, start + length - viewLength + focusMargin));
    };
    bringIn(m_down, place.top(), place.height(), view.height());
    bringIn(m_across, place.left(), place.width(), view.width());
}

} // namespace common
