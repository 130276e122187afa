// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberformat.h"

#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// The digits of |number| to 15 significant digits, as a plain decimal string. to_chars
// writes a point whatever the C library's locale says, which printf would not.
QString plainDecimal(double magnitude)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;

    // Rewrite d.ddde±x without the exponent.
    const int exponent = text.mid(e + 1).toInt();
    QString digits = text.left(e);
    digits.remove(u'.');
    // digits holds the mantissa's digits with the point after the first one.
    if (exponent >= 0) {
        const qsizetype pointAt = 1 + exponent;
        if (digits.size() <= pointAt)
            return digits + QString(pointAt - digits.size(), u'0');
        return digits.left(pointAt) + u'.' + digits.mid(pointAt);
    }
    return u"0."_s + QString(-exponent - 1, u'0') + digits;
}

} // namespace

QString shortestDecimal(double number)
{
    if (!std::isfinite(number))
        return QString::number(number);
    if (number == 0)
        return u"0"_s;
    const QString digits = plainDecimal(std::fabs(number));
    return number < 0 ? u'-' + digits : digits;
}

QString printedNumber(double number)
{
    const QString digits = shortestDecimal(number);
    if (digits.startsWith(u'-'))
        return digits + u' ';
    return u' ' + digits + u' ';
}

double roundedTo(double number, int places)
{
    if (!std::isfinite(number))
        return number;
    // Rounded in decimal, as the masks round, so that 2.675 gives 2.68.
    const QString mask = places > 0 ? u"0."_s + QString(places, u'0') : u"0"_s;
    return readNumber(formatMask(number, mask)).value_or(number);
}

double intFloor(double number)
{
    return std::floor(number);
}

QString zeroPadded(long long number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

QString formatMask(double number, QStringView mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QStringView integerMask = point < 0 ? mask : mask.left(point);
    const QStringView fractionMask = point < 0 ? QStringView() : mask.mid(point + 1);
    const bool grouping = integerMask.contains(u',');
    const int forcedIntegerDigits = int(integerMask.count(u'0'));

    // A "#" before a later "0" in the fraction still shows its digit, so the fraction
    // shows every place up to its last "0"; trailing "#" places drop trailing zeros.
    const int places = int(fractionMask.count(u'0') + fractionMask.count(u'#'));
    int forcedPlaces = 0;
    for (qsizetype i = 0; i < fractionMask.size(); ++i)
        if (fractionMask[i] == u'0')
            forcedPlaces = int(i) + 1;

    // Round in decimal, from the 15-digit form of the number, so that 2.675 gives 2.68.
    if (!std::isfinite(number))
        return QString::number(number);
    const bool negative = number < 0;
    QString digits = plainDecimal(std::fabs(number));
    const qsizetype dot = digits.indexOf(u'.');
    QString intPart = dot < 0 ? digits : digits.left(dot);
    QString fracPart = dot < 0 ? QString() : digits.mid(dot + 1);
    if (fracPart.size() > places) {
        const bool roundUp = fracPart[places] >= u'5';
        fracPart.truncate(places);
        if (roundUp) {
            QString all = intPart + fracPart;
            qsizetype i = all.size() - 1;
            while (i >= 0) {
                if (all[i] == u'9') {
                    all[i] = u'0';
                    --i;
                } else {
                    all[i] = QChar(all[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                all.prepend(u'1');
            intPart = all.left(all.size() - places);
            fracPart = all.right(places);
        }
    }
    fracPart = fracPart.leftJustified(places, u'0');
    while (fracPart.size() > forcedPlaces && fracPart.endsWith(u'0'))
        fracPart.chop(1);

    // Leading zeros of the integer part show only where the mask forces them.
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    if (intPart == u"0")
        intPart.clear();
    if (intPart.size() < forcedIntegerDigits)
        intPart = intPart.rightJustified(forcedIntegerDigits, u'0');

    if (grouping && intPart.size() > 3) {
        QString grouped;
        const qsizetype n = intPart.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped += u',';
            grouped += intPart[i];
        }
        intPart = grouped;
    }

    QString result = intPart;
    if (point >= 0)
        result += u'.' + fracPart;
    const bool isZero = std::none_of(result.cbegin(), result.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (negative && !isZero)
        result.prepend(u'-');
    return result;
}

} // namespace common
