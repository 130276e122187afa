// SPDX-License-Identifier: GPL-3.0-or-later
#include "lightpalette.h"

#include <QApplication>

#include <array>

namespace common {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QColor active;
    QColor inactive;
    QColor disabled;
};

// A grey given to 16 bits: the shades that a plain desktop derives from its window grey
// (202, 159, 184, 118 and 177 in 8 bits) lie between the 8-bit steps, and the frames and
// buttons drawn from them keep their exact pixels only with the exact value.
QColor grey16(quint16 level)
{
    return QColor::fromRgba64(level, level, level);
}

// Those of a plain desktop, which the look of every window was chosen on.
const std::array<RoleColours, 20> &lightColours()
{
    static const std::array<RoleColours, 20> colours {{
        {QPalette::WindowText, QColor(0, 0, 0), QColor(0, 0, 0), QColor(190, 190, 190)},
        {QPalette::Button, QColor(239, 239, 239), QColor(239, 239, 239), QColor(239, 239, 239)},
        {QPalette::Light, QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255)},
        {QPalette::Midlight, grey16(51972), grey16(51972), grey16(51972)},
        {QPalette::Dark, grey16(40948), grey16(40948), QColor(190, 190, 190)},
        {QPalette::Mid, grey16(47248), grey16(47248), grey16(47248)},
        {QPalette::Text, QColor(0, 0, 0), QColor(0, 0, 0), QColor(190, 190, 190)},
        {QPalette::BrightText, QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255)},
        {QPalette::ButtonText, QColor(0, 0, 0), QColor(0, 0, 0), QColor(190, 190, 190)},
        {QPalette::Base, QColor(255, 255, 255), QColor(255, 255, 255), QColor(239, 239, 239)},
        {QPalette::Window, QColor(239, 239, 239), QColor(239, 239, 239), QColor(239, 239, 239)},
        {QPalette::Shadow, grey16(30331), grey16(30331), grey16(45496)},
        {QPalette::Highlight, QColor(48, 140, 198), QColor(48, 140, 198), QColor(145, 145, 145)},
        {QPalette::HighlightedText, QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255)},
        {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255), QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255), QColor(255, 0, 255)},
        {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247), QColor(247, 247, 247)},
        {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220), QColor(255, 255, 220)},
        {QPalette::ToolTipText, QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0)},
        {QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128), QColor(0, 0, 0, 128)},
    }};
    return colours;
}

void setRole(QPalette &palette, const RoleColours &colours)
{
    palette.setColor(QPalette::Active, colours.role, colours.active);
    palette.setColor(QPalette::Inactive, colours.role, colours.inactive);
    palette.setColor(QPalette::Disabled, colours.role, colours.disabled);
}

// The kinds of widget that a desktop theme may give a palette apart from the application's.
constexpr std::array themedWidgets {
    "QToolButton",      "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",    "QGroupBox",    "QMenu",       "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit",
};

} // namespace

QPalette lightPalette()
{
    QPalette palette;
    for (const RoleColours &colours : lightColours())
        setRole(palette, colours);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Newer Qt releases add an accent, which follows the highlight unless a theme says otherwise.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
#endif
    return palette;
}

void useLightPalette()
{
    const QPalette light = lightPalette();
    QApplication::setPalette(light);
    for (const char *className : themedWidgets)
        QApplication::setPalette(light, className);
}

void takeLightColours(QPalette &palette, std::initializer_list<QPalette::ColorRole> roles)
{
    for (const QPalette::ColorRole role : roles)
        for (const RoleColours &colours : lightColours())
            if (colours.role == role)
                setRole(palette, colours);
}

} // namespace common
