// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrappingoption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quenby {

WrappingOption::WrappingOption(QWidget *parent, const QString &name, const QString &caption)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
}

// Gives the area right of the radio indicator, where the caption goes. It takes the style's
// indicator width plus its label spacing, adds 2 pixels, and cuts that off the left. The text is
// cleared first so that only the indicator's metrics count.
QRect WrappingOption::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
        style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    return rect().adjusted(indicator + 2, 0, 0, 0);
}

QSize WrappingOption::sizeHint() const
{
    const QRect caption = captionRect();
    // Wraps the caption into the caption width, kept at least 1 for a zero-width widget, with a
    // tall bound so no line is cut. The width stays the current width; the height is the larger of
    // the wrapped text and a plain radio button.
    const QRect needed =
        fontMetrics().boundingRect(QRect(0, 0, std::max(caption.width(), 1), 10000), Qt::TextWordWrap, text());
    return QSize(width(), std::max(needed.height(), QRadioButton::sizeHint().height()));
}

void WrappingOption::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With no text, the style draws only the indicator. The caption is then drawn wrapped into
    // captionRect, in the window text colour of the enabled or disabled palette.
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text());
}

// The whole rectangle counts as the button, so a click on the lower lines of a wrapped caption
// also selects it.
bool WrappingOption::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace quenby
