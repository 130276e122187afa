// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "fonts.h"
#include "geometry.h"
#include "lightpalette.h"
#include "look.h"

#include <QPainter>

namespace common {

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = makeControl<QPushButton>(parent, name);
    button->setText(caption);
    return button;
}

QPushButton *makeButtonAt(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                          int height)
{
    QPushButton *button = makeButton(parent, name, caption);
    placeTwips(button, left, top, width, height);
    return button;
}

QPushButton *makeHiddenButton(QWidget *parent, const QString &name, const QString &caption)
{
    QPushButton *button = makeButton(parent, name, caption);
    button->hide();
    return button;
}

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    auto *option = makeControl<QRadioButton>(parent, name);
    option->setText(caption);
    return option;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, const QColor &background)
{
    auto *frame = makeControl<QGroupBox>(parent, name);
    frame->setTitle(caption);
    setBackColor(frame, background);
    return frame;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = makeControl<QLabel>(parent, name);
    // Plain text shows characters such as < and & as written, instead of letting text that looks
    // like markup be read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel *makeBoldLabel(QWidget *parent, const QString &name, const QColor &back, std::optional<QColor> textColor,
                      const QString &text)
{
    QLabel *label = makeLabel(parent, name, text);
    label->setFont(boldFont());
    setBackColor(label, back);
    if (textColor)
        setTextColor(label, *textColor);
    return label;
}

QLabel *makeMessageLabel(QWidget *parent, const QString &name)
{
    QLabel *label = makeLabel(parent, name);
    label->setWordWrap(true);
    setTextColor(label, colour::warning);
    setBold(label);
    label->hide();
    return label;
}

void setBackColor(QWidget *widget, const QColor &color)
{
    // Without automatic fill, a plain widget does not paint its Window colour, and the new ground
    // would not show.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    // The Button role is set too. The widget's children take its palette, so buttons on it get
    // their faces in the same colour.
    pal.setColor(QPalette::Button, color);
    takeLightColours(pal, {QPalette::WindowText, QPalette::ButtonText});
    widget->setPalette(pal);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    // The Text role covers controls that draw their text with it instead of WindowText or
    // ButtonText.
    pal.setColor(QPalette::Text, color);
    widget->setPalette(pal);
}

void setBold(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

void setSelected(QRadioButton *option)
{
    option->setChecked(true);
}

void clearSelection(const QList<QRadioButton *> &options)
{
    // An auto-exclusive option that is checked cannot be unchecked by setChecked(false).
    // Exclusivity is turned off for the moment of unchecking and then put back as it was. The
    // signal blocker keeps toggled from firing, so no onSelected or onPicked handler runs.
    for (QRadioButton *option : options) {
        const QSignalBlocker blocker(option);
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(exclusive);
    }
}

void clearSelection(std::initializer_list<QRadioButton *> options)
{
    clearSelection(QList<QRadioButton *>(options));
}

Shape::Shape(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    // Mouse events pass through to whatever lies beneath, so a shape drawn over controls does not
    // take their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const QColor &color)
{
    m_fill = color;
    update();
}

void Shape::setOutline(const QColor &color, int width)
{
    m_outline = color;
    m_outlineWidth = width;
    update();
}

void Shape::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // Both colours start transparent, so a new shape paints nothing until setFill() or
    // setOutline() gives it a visible colour.
    if (m_fill.alpha() > 0)
        painter.fillRect(rect(), m_fill);
    if (m_outline.alpha() > 0) {
        QPen pen(m_outline);
        pen.setWidth(m_outlineWidth);
        painter.setPen(pen);
        // The pen is centred on the rectangle's edge, so the rectangle is pulled in by half the
        // width to keep the stroke inside the widget. For a width of 1 the inset is 0, and the
        // extra -1 puts the right and bottom lines on the last pixel column and row. For a width
        // of 4 the rectangle moves in by 2 at the top and left and by 3 at the bottom and right.
        const int inset = m_outlineWidth / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

} // namespace common
