// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "look.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>

namespace common {

/// Creates a control of type T on the parent with the given objectName.
template<typename T> T *makeControl(QWidget *parent, const QString &name)
{
    auto *control = new T(parent);
    control->setObjectName(name);
    return control;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption);
/// A button placed at left, top, width and height in twips.
QPushButton *makeButtonAt(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                          int height = buttonHeight);
/// A button that stays hidden until its moment comes.
QPushButton *makeHiddenButton(QWidget *parent, const QString &name, const QString &caption);
QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption);
/// A frame with a caption; option buttons placed in it are exclusive among themselves and
/// with any option buttons of frames nested in it, so a frame holds options or frames, not both.
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption,
                     const QColor &background = colour::window);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text = {});
/// A label in the bold font on a coloured ground, its text in the colour given or in the
/// window's own.
QLabel *makeBoldLabel(QWidget *parent, const QString &name, const QColor &back,
                      std::optional<QColor> textColor = std::nullopt, const QString &text = {});
/// A label for telling the user of a failure or a refusal: red, bold, word-wrapped, and
/// hidden until there is something to tell.
QLabel *makeMessageLabel(QWidget *parent, const QString &name);

/// Paints the widget's ground, and the faces of the buttons on it, in the colour; the text on
/// them is the light palette's (black) until setTextColor gives another.
void setBackColor(QWidget *widget, const QColor &color);
void setTextColor(QWidget *widget, const QColor &color);
void setBold(QWidget *widget, bool bold = true);

/// Runs the handler when the option becomes selected, by a click or by setSelected().
template<typename Handler> void onSelected(QRadioButton *option, QObject *context, Handler handler)
{
    QObject::connect(option, &QRadioButton::toggled, context, [handler](bool checked) {
        if (checked)
            handler();
    });
}

/// Runs the handler each time the user picks the option, also when it was selected already:
/// by a click, Space, Return or an arrow key, and by an accessible press or toggle action
/// (a toggle selects the option without a click). Selecting it in code runs it too.
template<typename Handler> void onPicked(QRadioButton *option, QObject *context, Handler handler)
{
    // Every click presses the option first; one that was selected then is not toggled.
    auto selectedWhenPressed = std::make_shared<bool>(false);
    QObject::connect(option, &QRadioButton::pressed, context,
                     [option, selectedWhenPressed] { *selectedWhenPressed = option->isChecked(); });
    onSelected(option, context, handler);
    QObject::connect(option, &QRadioButton::clicked, context, [handler, selectedWhenPressed] {
        if (*selectedWhenPressed)
            handler();
    });
}

/// Selects the option (its handler runs when it was not selected).
void setSelected(QRadioButton *option);
/// Leaves none of the options selected, without running any handler.
void clearSelection(std::initializer_list<QRadioButton *> options);
void clearSelection(const QList<QRadioButton *> &options);

/// A rectangle or line drawn on a window behind its controls; it takes no clicks.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget *parent = nullptr, const QString &name = {});
    void setFill(const QColor &color);
    void setOutline(const QColor &color, int width = 1);
    QColor fill() const { return m_fill; }
    QColor outline() const { return m_outline; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::transparent;
    QColor m_outline = Qt::transparent;
    int m_outlineWidth = 1;
};

} // namespace common
