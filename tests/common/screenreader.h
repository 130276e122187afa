// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/listbox.h"
#include "common/ui/picturebox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <map>

// What a screen reader finds of a window, through the accessible interfaces that Qt's bridge
// to the desktop reads.
namespace fixture {

using Qt::StringLiterals::operator""_s;

inline QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

inline QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

/// The whole text that the object gives through its text interface; empty without one.
inline QString accessibleText(QObject *object)
{
    QAccessibleInterface *iface = accessibleOf(object);
    QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

/// The words the control shows on screen: a button's or a label's text, a frame's title.
inline QString caption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

/// Whether the widget holds option buttons of its own: a group that a listener is told of
/// as they move into it.
inline bool holdsOptions(const QWidget *widget)
{
    return !widget->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).isEmpty();
}

/// Whether a screen reader presents the widget as a control of its own, which then needs a
/// name: not the parts of other controls, nor bare containers of controls.
inline bool isNamedControl(QWidget *widget)
{
    if (qobject_cast<QScrollBar *>(widget) || qobject_cast<QScrollBar *>(widget->parentWidget()))
        return false;
    QAccessibleInterface *iface = accessibleOf(widget);
    if (!iface)
        return false;
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::List:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::Grouping:
        return true;
    default:
        return holdsOptions(widget);
    }
}

/// The visible controls of the window that a screen reader lacks a name for, or knows only by
/// an object name that is not what the screen shows, each as "object name: the fault".
inline QStringList namingFaults(const QWidget *window)
{
    QStringList faults;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || !isNamedControl(control))
            continue;
        const QString name = accessibleName(control).trimmed();
        // A label with nothing on it says nothing: a coloured strip.
        if (qobject_cast<QLabel *>(control) && caption(control).trimmed().isEmpty())
            continue;
        if (name.isEmpty())
            faults << control->objectName() + u": no name"_s;
        else if (name == control->objectName() && name != caption(control).trimmed())
            faults << control->objectName() + u": named by its object name"_s;
    }
    return faults;
}

/// The window's picture boxes and lists, shown or not, that have no name of their own: each
/// will meet a screen reader when its moment comes.
inline QStringList unnamedBoxesAndLists(const QWidget *window)
{
    QStringList unnamed;
    for (QWidget *control : window->findChildren<QWidget *>())
        if ((qobject_cast<common::PictureBox *>(control) || qobject_cast<common::ListBox *>(control)) &&
            control->accessibleName().trimmed().isEmpty())
            unnamed << control->objectName() + u": no name, shown or not"_s;
    return unnamed;
}

/// The names that more than one of the window's visible push buttons, or more than one
/// visible option of one group, or more than one visible group of options, bear.
inline QStringList sharedNames(const QWidget *window)
{
    std::map<QString, QStringList> buttons;
    std::map<const QObject *, std::map<QString, QStringList>> options;
    std::map<QString, QStringList> groups;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        const QString name = accessibleName(control);
        if (qobject_cast<QPushButton *>(control))
            buttons[name] << control->objectName();
        else if (qobject_cast<QRadioButton *>(control))
            options[control->parent()][name] << control->objectName();
        if (holdsOptions(control))
            groups[name] << control->objectName();
    }
    QStringList shared;
    const auto report = [&shared](const QString &what, const std::map<QString, QStringList> &byName) {
        for (const auto &[name, controls] : byName)
            if (controls.size() > 1)
                shared << what + u" \""_s + name + u"\": "_s + controls.join(u", "_s);
    };
    report(u"buttons"_s, buttons);
    for (const auto &[group, byName] : options)
        report(u"options of "_s + group->objectName(), byName);
    report(u"groups"_s, groups);
    return shared;
}

} // namespace fixture
