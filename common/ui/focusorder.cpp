// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace common {

namespace {

constexpr const char *wayOutProperty = "wayOut";

bool isControl(const QWidget *widget)
{
    // Qt takes the Tab focus from the options of a choice but the focused one; a control
    // made unfocusable has none at all.
    return (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget)) &&
        widget->focusPolicy() != Qt::NoFocus;
}

bool holdsControls(const QWidget *widget)
{
    const QList<QWidget *> inside = widget->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(), isControl);
}

// The controls in the container, in the order of its layout; a control does not look inside
// itself (a list's viewport and scroll bars are its own).
void appendInLayoutOrder(const QWidget *container, QList<QWidget *> &order)
{
    struct Placed {
        QPoint corner;
        QWidget *widget;
        bool control;
    };
    QList<Placed> placed;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        const bool control = isControl(widget);
        if (control || holdsControls(widget))
            placed.append({widget->pos(), widget, control});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.corner.y() != b.corner.y() ? a.corner.y() < b.corner.y() : a.corner.x() < b.corner.x();
    });
    for (const Placed &item : placed) {
        if (item.control)
            order.append(item.widget);
        else
            appendInLayoutOrder(item.widget, order);
    }
}

} // namespace

void markWayOut(QWidget *control)
{
    control->setProperty(wayOutProperty, true);
}

bool isWayOut(const QWidget *control)
{
    return control->property(wayOutProperty).toBool();
}

QList<QWidget *> tabOrder(const QWidget *window)
{
    QList<QWidget *> laidOut;
    appendInLayoutOrder(window, laidOut);
    QList<QWidget *> order;
    std::copy_if(laidOut.begin(), laidOut.end(), std::back_inserter(order), [](QWidget *w) { return !isWayOut(w); });
    std::copy_if(laidOut.begin(), laidOut.end(), std::back_inserter(order), isWayOut);
    return order;
}

bool reachable(const QWidget *control, const QWidget *window)
{
    return control->isVisibleTo(window) && control->isEnabled() && isControl(control);
}

namespace {

// The options of a frame make one choice; the arrows move within it.
const QWidget *choiceOf(const QWidget *control)
{
    const auto *option = qobject_cast<const QRadioButton *>(control);
    return option && option->autoExclusive() ? option->parentWidget() : nullptr;
}

} // namespace

QList<QWidget *> tabStops(const QWidget *window)
{
    QList<QWidget *> stops;
    QHash<const QWidget *, qsizetype> choiceStop;
    for (QWidget *control : tabOrder(window)) {
        if (!reachable(control, window))
            continue;
        const QWidget *choice = choiceOf(control);
        if (!choice) {
            stops.append(control);
            continue;
        }
        const auto found = choiceStop.constFind(choice);
        if (found == choiceStop.constEnd()) {
            choiceStop.insert(choice, stops.size());
            stops.append(control);
        } else if (static_cast<QRadioButton *>(control)->isChecked()) {
            stops[*found] = control;
        }
    }
    return stops;
}

QWidget *tabStopOf(QWidget *control, const QList<QWidget *> &stops)
{
    const QWidget *choice = choiceOf(control);
    if (!choice)
        return control;
    for (QWidget *stop : stops)
        if (choiceOf(stop) == choice)
            return stop;
    return control;
}

FocusKeeper::FocusKeeper(QWidget &window) : m_window(window)
{
    m_focusChanges = QObject::connect(qApp, &QApplication::focusChanged, &window, [this](QWidget *, QWidget *now) {
        if (now && !m_settling && m_window.isAncestorOf(now))
            remember();
    });
}

FocusKeeper::~FocusKeeper()
{
    // The window's controls go after its members, and their focus changes with them.
    QObject::disconnect(m_focusChanges);
}

bool FocusKeeper::moveOn(bool next)
{
    QWidget *current = m_window.focusWidget();
    const bool inWindow = current && m_window.isAncestorOf(current);
    if (inWindow && !reachable(current, &m_window)) {
        // A handler is hiding or disabling the focused control; what it shows instead is
        // not shown yet.
        current->clearFocus();
        if (!m_settling) {
            m_settling = true;
            QTimer::singleShot(0, &m_window, [this] { settle(); });
        }
        return true;
    }
    const QList<QWidget *> stops = tabStops(&m_window);
    if (stops.isEmpty())
        return false;
    const qsizetype at = inWindow ? stops.indexOf(tabStopOf(current, stops)) : -1;
    qsizetype to = 0;
    if (at < 0)
        to = next ? 0 : stops.size() - 1;
    else
        to = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    remember();
    return true;
}

void FocusKeeper::focusFirstControl()
{
    if (QWidget *first = firstForTask(false))
        first->setFocus(Qt::TabFocusReason);
    else
        m_window.setFocus(Qt::OtherFocusReason);
    remember();
}

void FocusKeeper::remember()
{
    m_reachableBefore.clear();
    for (const QWidget *control : tabOrder(&m_window))
        if (reachable(control, &m_window))
            m_reachableBefore.insert(control);
}

void FocusKeeper::settle()
{
    m_settling = false;
    if (!m_window.isVisible())
        return;
    const QWidget *current = m_window.focusWidget();
    if (current && current != &m_window && m_window.isAncestorOf(current) && reachable(current, &m_window))
        return;
    if (QWidget *first = firstForTask(true)) {
        first->setFocus(Qt::TabFocusReason);
        remember();
    } else {
        focusFirstControl();
    }
}

QWidget *FocusKeeper::firstForTask(bool preferNew) const
{
    // The first control shown by the handler, a way out only when it showed nothing else;
    // else the first control left, never a way out.
    QWidget *firstLeft = nullptr;
    QWidget *firstWayOutShown = nullptr;
    for (QWidget *control : tabStops(&m_window)) {
        const bool shown = preferNew && !m_reachableBefore.contains(control);
        if (isWayOut(control)) {
            if (shown && !firstWayOutShown)
                firstWayOutShown = control;
            continue;
        }
        if (!preferNew || shown)
            return control;
        if (!firstLeft)
            firstLeft = control;
    }
    return firstWayOutShown ? firstWayOutShown : firstLeft;
}

} // namespace common
