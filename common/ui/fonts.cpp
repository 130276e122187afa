// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace Qt::StringLiterals;

namespace common {

QFont sansFont(double pointSize)
{
    // The family is asked for by name; the style hint lets Qt pick another sans-serif font when
    // Liberation Sans is missing.
    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

QFont boldFont(double pointSize)
{
    // The bold and italic fonts are built on sansFont, so they share its family and size.
    QFont font = sansFont(pointSize);
    font.setBold(true);
    return font;
}

QFont italicFont(double pointSize)
{
    QFont font = sansFont(pointSize);
    font.setItalic(true);
    return font;
}

QFont fixedFont(double pointSize)
{
    QFont font(u"Liberation Mono"_s);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QFontInfo reports the font actually matched. When that is not fixed pitch, the system's
    // fixed font replaces it. The size is set afterwards so it applies in either case.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setFixedPitch(true);
    }
    font.setPointSizeF(pointSize);
    return font;
}

QChar symbolArrow(int code)
{
    // Only 231 to 238 give arrows; any other code, such as 230 or 239, gives a space.
    switch (code) {
    case 231:
        return QChar(0x2190); // ←
    case 232:
        return QChar(0x2192); // →
    case 233:
        return QChar(0x2191); // ↑
    case 234:
        return QChar(0x2193); // ↓
    case 235:
        return QChar(0x2196); // ↖
    case 236:
        return QChar(0x2197); // ↗
    case 237:
        return QChar(0x2199); // ↙
    case 238:
        return QChar(0x2198); // ↘
    default:
        return QChar(u' ');
    }
}

} // namespace common
