// SPDX-License-Identifier: GPL-3.0-or-later
#include "floorwidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <vector>

namespace benchmark {

namespace {

// A picture box's printed texts, each drawn at its place in its font.
class PrintedTexts : public QWidget {
public:
    // The fonts are built once here rather than on every paint. m_fonts[i] always belongs to
    // m_printed[i], because both are filled in the same order.
    PrintedTexts(QWidget *parent, const TextWidget &described)
        : QWidget(parent), m_printed(described.printed), m_border(described.outline)
    {
        for (const PrintedText &text : m_printed)
            m_fonts.push_back(floorFont(text.font));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // drawText at a point puts the text's baseline at that point, so each origin is the left
        // end of a baseline, not a corner of a box.
        for (std::size_t i = 0; i < m_printed.size(); ++i) {
            painter.setFont(m_fonts[i]);
            painter.setPen(m_printed[i].color);
            painter.drawText(m_printed[i].origin, m_printed[i].text);
        }
        // An invalid colour means no border. The rectangle is shrunk by one so the one-pixel pen
        // stays within the widget.
        if (m_border.isValid()) {
            painter.setPen(m_border);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    // The widget holds its own copy of the description's printed texts; it keeps no reference to
    // the TextWidget.
    std::vector<PrintedText> m_printed;
    std::vector<QFont> m_fonts;
    QColor m_border;
};

// An option whose caption wraps onto further lines in its width, which a QRadioButton's
// does not: the indicator as the style draws it, the caption beside it.
class WrappedOption : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The control is drawn with its text cleared, so the style paints only the indicator; the
    // caption is then painted here with word wrap.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, option);
        // The caption starts past the indicator and its spacing, plus 2 pixels. For example, if
        // the style gave 13 and 6, the text would start at x=21.
        const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
            style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(indicator + 2, 0, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }
};

// Builds the plain Qt widget for one described kind. A kind value outside the switch gets a bare
// QWidget.
QWidget *make(const TextWidget &described, QWidget *parent)
{
    switch (described.kind) {
    case TextWidget::Kind::Label: {
        auto *label = new QLabel(parent);
        // Plain text makes a caption containing '<' show as written instead of being read as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setText(described.text);
        // An alignment of 0 means none was described, so the label keeps its default alignment.
        if (described.alignment)
            label->setAlignment(Qt::Alignment(described.alignment));
        label->setWordWrap(described.wordWrap);
        return label;
    }
    case TextWidget::Kind::PushButton:
        return new QPushButton(described.text, parent);
    case TextWidget::Kind::RadioButton: {
        // Word wrap selects WrappedOption, since a QRadioButton's own caption stays on one line.
        auto *option =
            described.wordWrap ? new WrappedOption(described.text, parent) : new QRadioButton(described.text, parent);
        option->setChecked(described.checked);
        return option;
    }
    case TextWidget::Kind::CheckBox: {
        auto *box = new QCheckBox(described.text, parent);
        box->setChecked(described.checked);
        return box;
    }
    case TextWidget::Kind::GroupBox:
        return new QGroupBox(described.text, parent);
    // The box style is set only when there is an outline colour; colour() then puts that colour in
    // the frame's WindowText role.
    case TextWidget::Kind::Frame: {
        auto *frame = new QFrame(parent);
        if (described.outline.isValid())
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        return frame;
    }
    case TextWidget::Kind::Picture:
        return new PrintedTexts(parent, described);
    }
    return new QWidget(parent);
}

// The colours that differ from those the widget has from its parent, in one palette.
void colour(QWidget *widget, const TextWidget &described)
{
    // Push buttons take their colours in the Button roles, other widgets in the Window roles. A
    // Frame's text role carries its outline colour instead of textColor.
    const bool button = described.kind == TextWidget::Kind::PushButton;
    const std::pair<QPalette::ColorRole, QColor> wanted[] = {
        {button ? QPalette::ButtonText : QPalette::WindowText,
         described.kind == TextWidget::Kind::Frame ? described.outline : described.textColor},
        {button ? QPalette::Button : QPalette::Window, described.fill},
    };
    QPalette palette = widget->palette();
    bool changed = false;
    // Only valid colours that differ from the inherited palette are set, and setPalette is called
    // only if one did. For example, a black text colour under a parent whose text is already black
    // leaves the palette untouched.
    for (const auto &[role, color] : wanted)
        if (color.isValid() && palette.color(role) != color) {
            palette.setColor(role, color);
            changed = true;
        }
    if (changed)
        widget->setPalette(palette);
    // A fill shows only if the widget paints its own background. Buttons are left out and show the
    // fill through the Button role instead.
    if (described.fill.isValid() && !button)
        widget->setAutoFillBackground(true);
}

} // namespace

// The weight is cast straight to QFont::Weight, so it must already be on Qt's scale, for example
// 400 for normal or 700 for bold.
QFont floorFont(const TextFont &described)
{
    QFont font(described.family);
    font.setPointSizeF(described.pointSize);
    font.setWeight(QFont::Weight(described.weight));
    font.setItalic(described.italic);
    return font;
}

void addFloorWidgets(QWidget *window, const WindowTexts &texts)
{
    if (texts.background.isValid()) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, texts.background);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    std::vector<QWidget *> made;
    made.reserve(texts.widgets.size());
    // Widgets are made in description order, and a parent index points into made, so a parent must
    // come before its children.
    for (const TextWidget &described : texts.widgets) {
        // A negative parent index, or one not yet made, places the widget on the window. For
        // example, parent 0 on the first entry lands on the window.
        const bool top = described.parent < 0 || std::size_t(described.parent) >= made.size();
        QWidget *parent = top ? window : made[std::size_t(described.parent)];
        // A widget takes its parent's font; only one of its own is set.
        const TextFont &inherited = top ? texts.font : texts.widgets[std::size_t(described.parent)].font;
        QWidget *widget = make(described, parent);
        // A font equal to the parent's described font is left unset, so the widget inherits it, as
        // the described one did.
        if (described.font != inherited)
            widget->setFont(floorFont(described.font));
        colour(widget, described);
        // The geometry is relative to the parent chosen above.
        widget->setGeometry(described.geometry);
        made.push_back(widget);
    }
}

} // namespace benchmark
