// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/application.h"
#include "common/ui/picturebox.h"

#include "userinput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

namespace fixture {

using Qt::StringLiterals::operator""_s;

/// The palette of a dark desktop theme: light grey text on dark grey, in every role.
inline QPalette darkDesktopPalette()
{
    const QColor text(220, 220, 220);
    const QColor ground(48, 48, 48);
    QPalette palette(text, ground, ground.lighter(130), ground.darker(130), ground.darker(115), text, text,
                     ground.darker(110), ground);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(20, 80, 140));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::ToolTipBase, ground);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, text.darker(150));
    return palette;
}

/// The kinds of widget a theme gives palettes of their own besides the application's.
inline const char *const themedWidgets[] = {"QAbstractButton",   "QRadioButton", "QLabel",          "QGroupBox",
                                            "QAbstractItemView", "QLineEdit",    "QMessageBoxLabel"};

/// What a desktop theme does to a running program: its palette, and those of kinds of widget.
inline void themeChangesTo(const QPalette &palette)
{
    QApplication::setPalette(palette);
    for (const char *className : themedWidgets)
        QApplication::setPalette(palette, className);
}

/// The palette of a plain desktop: the application's as the test found it, taken at the first
/// call, before any palette change.
inline QPalette plainDesktopPalette()
{
    static const QPalette plain = QApplication::palette();
    return plain;
}

enum class Desktop { Plain, Dark };

/// The application as a program starts on the desktop: the desktop's palette first, then the
/// program's own start-up.
inline void startOn(Desktop desktop, const QString &programTitle)
{
    themeChangesTo(desktop == Desktop::Dark ? darkDesktopPalette() : plainDesktopPalette());
    common::setUpApplication(*qApp, programTitle);
}

/// A text on the screen: the widget that shows it, its colour and the colour behind it.
struct ShownText {
    QString widget;
    QColor colour;
    QColor ground;
    QString text;
    QRect place;

    QString toString() const { return u"%1: %2 on %3"_s.arg(widget, colour.name(QColor::HexArgb), ground.name()); }
};

/// The colour the widget's ground shows: its own where it paints one (a button's face, a
/// list's base), else that of the nearest widget under it that fills its background.
inline QColor groundOf(const QWidget *widget, QPalette::ColorGroup group)
{
    if (qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QLineEdit *>(widget))
        return widget->palette().color(group, QPalette::Base);
    if (widget->backgroundRole() == QPalette::Button)
        return widget->palette().color(group, QPalette::Button);
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(group, w->backgroundRole());
    return {};
}

inline QString shownTextOf(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const common::PictureBox *>(widget))
        return box->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return view->model() && view->model()->rowCount() > 0 ? u"items"_s : QString();
    return {};
}

/// Every visible text of the window, with the colours its widget resolves for it.
inline QList<ShownText> shownTexts(const QWidget *window)
{
    QList<ShownText> texts;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QString text = shownTextOf(widget);
        if (text.isEmpty() || !widget->isVisibleTo(window))
            continue;
        const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette::ColorRole role =
            qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QLineEdit *>(widget)
            ? QPalette::Text
            : widget->foregroundRole();
        QColor colour = widget->palette().color(group, role);
        if (const auto *box = qobject_cast<const common::PictureBox *>(widget))
            colour = box->foreColor();
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        texts.append({u"%1 \"%2\""_s.arg(name, text.left(40)), colour, groundOf(widget, group), text,
                      QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())});
    }
    return texts;
}

inline QStringList described(const QList<ShownText> &texts)
{
    QStringList lines;
    for (const ShownText &text : texts)
        lines.append(text.toString());
    return lines;
}

/// A window as the user sees it: its texts and their colours, and its picture.
struct Look {
    QList<ShownText> texts;
    QImage picture;
};

inline Look lookOf(QWidget *window)
{
    if (!waitUntilActive(window))
        qWarning("The window %s was not shown", qPrintable(window->objectName()));
    return {shownTexts(window), window->grab().toImage()};
}

/// The texts of `after` whose ground stayed as in `before` but whose colour did not.
inline QStringList textsChangedOnTheirGround(const QList<ShownText> &before, const QList<ShownText> &after)
{
    QStringList changed;
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i].ground == after[i].ground && before[i].colour != after[i].colour)
            changed.append(before[i].toString() + u" became "_s + after[i].colour.name(QColor::HexArgb));
    return changed;
}

/// A window of a program as a user reaches it, with the run that shows it.
struct Scene {
    std::shared_ptr<void> run;
    QWidget *window = nullptr;
};

/// The look's picture with the texts that differ from those of the other run (the names of
/// its temporary folders) painted over.
inline QImage withoutTextsOfTheRun(const Look &look, const Look &other)
{
    QImage picture = look.picture;
    QPainter painter(&picture);
    for (qsizetype i = 0; i < look.texts.size() && i < other.texts.size(); ++i)
        if (look.texts[i].text != other.texts[i].text)
            painter.fillRect(look.texts[i].place, Qt::magenta);
    return picture;
}

/// How a test reaches a scene.
using Reach = Scene (*)();

/// The rows of a test over scenes: its column "reach".
inline void addScenes(std::initializer_list<std::pair<const char *, Reach>> scenes)
{
    QTest::addColumn<Reach>("reach");
    for (const auto &[name, reach] : scenes)
        QTest::newRow(name) << reach;
}

/// Reaches the scene on a plain desktop, then on a dark one: every text keeps its colours
/// and the window its picture. Then the theme changes under the running program: the text on
/// the grounds that the program paints keeps its colour.
inline void compareOnBothDesktops(Reach reach, const QString &programTitle)
{
    Look plain;
    {
        startOn(Desktop::Plain, programTitle);
        const Scene onPlain = reach();
        QVERIFY(onPlain.window);
        plain = lookOf(onPlain.window);
    }
    startOn(Desktop::Dark, programTitle);
    const Scene onDark = reach();
    QVERIFY(onDark.window);
    const Look dark = lookOf(onDark.window);
    QVERIFY(plain.texts.size() >= 3);
    QCOMPARE(described(dark.texts).join(u'\n'), described(plain.texts).join(u'\n'));
    QCOMPARE(withoutTextsOfTheRun(dark, plain), withoutTextsOfTheRun(plain, dark));

    themeChangesTo(darkDesktopPalette());
    QCOMPARE(textsChangedOnTheirGround(dark.texts, shownTexts(onDark.window)).join(u'\n'), QString());
}

} // namespace fixture

Q_DECLARE_METATYPE(fixture::Reach)
