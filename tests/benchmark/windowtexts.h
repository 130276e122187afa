// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace benchmark {

/// The texts a window shows, where and in what font: what the floor program needs to paint
/// the same texts as a program's window. Written by the benchmark, read by the floor, as
/// lines of tab-separated fields (see windowtexts.cpp).
struct TextFont {
    QString family;
    double pointSize = 0;
    int weight = 400; // QFont::Weight
    bool italic = false;

    bool operator==(const TextFont &) const = default;
};

/// A text printed in a picture box, at the left end of its baseline in the box.
struct PrintedText {
    QPointF origin;
    TextFont font;
    QColor color;
    QString text;

    bool operator==(const PrintedText &) const = default;
};

/// A visible widget of the window, placed in its parent: the window or a widget before it.
struct TextWidget {
    enum class Kind { Label, PushButton, RadioButton, CheckBox, GroupBox, Frame, Picture };
    Kind kind = Kind::Label;
    int parent = -1; // the index of the enclosing widget, -1 for the window
    QRect geometry;
    TextFont font;
    QString text; // a group box's title
    QColor textColor; // invalid: the palette's
    QColor fill; // the ground, or a button's face; invalid: none of its own
    QColor outline; // a frame's or picture's border; invalid: none
    int alignment = 0; // a label's, as Qt::Alignment
    bool wordWrap = false; // a label's or an option's caption wraps in its width
    bool checked = false;
    std::vector<PrintedText> printed; // a picture box's

    bool operator==(const TextWidget &) const = default;
};

struct WindowTexts {
    QString title;
    QSize size;
    TextFont font; // the application's, that of every widget without its own
    QColor background;
    std::vector<TextWidget> widgets; // each after its parent, in the order they stack

    bool operator==(const WindowTexts &) const = default;
};

QByteArray writeWindowTexts(const WindowTexts &texts);
/// Nothing when the text is not a description, with the reason in `error`.
std::optional<WindowTexts> readWindowTexts(const QByteArray &text, QString *error = nullptr);

} // namespace benchmark
