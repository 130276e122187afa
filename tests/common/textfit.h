// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/picturebox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <cmath>
#include <functional>

namespace fixture {

using Qt::StringLiterals::operator""_s;

/// Whether a button draws its caption over several lines within its width.
using WrapsCaption = std::function<bool(const QAbstractButton *)>;

namespace textfit {

inline QString describe(const QWidget *control, const QString &text, const QRect &needed, const QRect &room)
{
    QString shown = text;
    shown.replace(u'\n', u'|');
    return u"%1 \"%2\": needs %3 x %4 at %5,%6, has %7 x %8 at %9,%10"_s.arg(control->objectName(), shown)
        .arg(needed.width())
        .arg(needed.height())
        .arg(needed.x())
        .arg(needed.y())
        .arg(room.width())
        .arg(room.height())
        .arg(room.x())
        .arg(room.y());
}

// Whether the text, one line or wrapped at blanks within the room's width, lies within the
// room: across for a single line, whose font may stand taller than the room without cutting
// its letters, and down as well for several lines.
inline QString cutIn(const QWidget *control, const QString &text, const QRect &room, int alignment, bool wraps)
{
    if (text.isEmpty())
        return {};
    const int flags = alignment | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0);
    const QRect needed = control->fontMetrics().boundingRect(room, flags, text);
    const bool severalLines = needed.height() > control->fontMetrics().lineSpacing() * 3 / 2;
    const bool fits = needed.left() >= room.left() && needed.right() <= room.right() &&
        (!severalLines || (needed.top() >= room.top() && needed.bottom() <= room.bottom()));
    return fits ? QString() : describe(control, text, needed, room);
}

inline QString cutButton(const QAbstractButton *button, const WrapsCaption &wraps)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (const auto *push = qobject_cast<const QPushButton *>(button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int alignment =
        contents == QStyle::SE_PushButtonContents ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return cutIn(button, button->text(), room, alignment, wraps && wraps(button));
}

inline QString cutLabel(const QLabel *label)
{
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return {};
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    return cutIn(label, label->text(), room, int(label->alignment()), label->wordWrap());
}

// A title stands above the frame's top line, from where the style puts it to the frame's edge.
inline QString cutFrameTitle(const QGroupBox *frame)
{
    if (frame->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QRect needed(label.topLeft(), frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()));
    return needed.left() >= 0 && needed.right() <= frame->rect().right()
        ? QString()
        : describe(frame, frame->title(), needed, frame->rect());
}

// Each printed line of the box ends within its width.
inline QStringList cutPictureLines(const common::PictureBox *box)
{
    QStringList cut;
    for (const common::Primitive &p : box->drawing()) {
        if (p.kind != common::Primitive::Kind::Text)
            continue;
        const QFontMetricsF metrics(p.font);
        const double left = (p.column - 1) * metrics.averageCharWidth();
        const double right = left + metrics.horizontalAdvance(p.text.trimmed().isEmpty() ? QString() : p.text);
        if (std::ceil(right) > box->width())
            cut << describe(box, p.text, QRect(int(left), 0, int(std::ceil(right - left)), 0),
                            QRect(0, 0, box->width(), box->height()));
    }
    return cut;
}

} // namespace textfit

/// The visible captions, labels, frame titles and printed lines of picture boxes in the
/// window that do not fit the room their style gives them, each as its control's name, its
/// text and the two rectangles.
inline QStringList textsCutIn(const QWidget *window, const WrapsCaption &wraps = {})
{
    QStringList cut;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QString problem;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            problem = textfit::cutButton(button, wraps);
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            problem = textfit::cutLabel(label);
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            problem = textfit::cutFrameTitle(frame);
        else if (const auto *box = qobject_cast<const common::PictureBox *>(widget))
            cut << textfit::cutPictureLines(box);
        if (!problem.isEmpty())
            cut << problem;
    }
    return cut;
}

} // namespace fixture
