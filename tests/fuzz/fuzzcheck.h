// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/fieldreader.h"
#include "common/text/valuetable.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets ask of a reader: it refuses a file with a message that names the
// file and one of its lines, or it fills tables whose numbers are finite. A broken promise
// aborts, and libFuzzer keeps the input that broke it.
namespace fuzz {

using namespace Qt::StringLiterals;

[[noreturn]] inline void fail(const QString &what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", qUtf8Printable(what));
    std::fflush(stderr);
    std::abort();
}

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// The highest line a reader can name: the line after the last line end, where the file ends.
inline int lastLine(const QByteArray &contents)
{
    int lines = 1;
    for (qsizetype i = 0; i < contents.size(); ++i)
        if (contents[i] == '\n' || (contents[i] == '\r' && (i + 1 == contents.size() || contents[i + 1] != '\n')))
            ++lines;
    return lines;
}

/// The refusal names the file and a line of it, then says what is wrong.
inline void requireLocated(const common::DataFileError &error, const QString &fileName, const QByteArray &contents)
{
    static const QRegularExpression located(u"^(.+), line (\\d+): \\S"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = located.match(error.message());
    if (!match.hasMatch())
        fail(u"the refusal names no file and line: "_s + error.message());
    if (match.captured(1) != fileName)
        fail(u"the refusal names another file: "_s + error.message());
    const int line = match.captured(2).toInt();
    if (line < 1 || line > lastLine(contents))
        fail(u"the refusal names line %1 of a file of %2 lines: %3"_s.arg(line)
                 .arg(lastLine(contents))
                 .arg(error.message()));
}

/// An empty cell, or a finite number: a load stores a quoted number as the number, never as a
/// text that a later step might read otherwise ("0,26" as 26).
inline void requireFiniteOrEmpty(const common::Value &value, const QString &where)
{
    if (value.isEmpty())
        return;
    if (value.isNumber() && std::isfinite(value.toNumber()))
        return;
    fail(u"%1 holds \"%2\", which is no finite number"_s.arg(where, value.toText()));
}

/// A cell that a window shows, a results file keeps and a printout prints holds no control
/// character.
inline void requireNoControlCharacter(const common::Value &value, const QString &where)
{
    if (!value.isText())
        return;
    for (const QChar c : value.toText())
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            fail(u"%1 holds the control character U+%2"_s.arg(where).arg(int(c.unicode()), 4, 16, QChar(u'0')));
}

/// A finite number: the cell is needed.
inline void requireFinite(const common::Value &value, const QString &where)
{
    if (value.isEmpty())
        fail(u"%1 is empty"_s.arg(where));
    requireFiniteOrEmpty(value, where);
}

/// The lines start as expected.
inline void requireLines(const QStringList &lines, qsizetype from, const QStringList &expected, const QString &what)
{
    if (lines.size() < from + expected.size())
        fail(u"%1: %2 lines, too few"_s.arg(what).arg(lines.size()));
    for (qsizetype i = 0; i < expected.size(); ++i)
        if (lines[from + i] != expected[i])
            fail(u"%1, line %2: \"%3\" where \"%4\" belongs"_s.arg(what)
                     .arg(from + i + 1)
                     .arg(lines[from + i], expected[i]));
}

/// Reads the contents as the named file with the load: true when it loaded; a refusal
/// must name the file and one of its lines.
template<typename Load> bool loads(const QByteArray &contents, const QString &fileName, Load &&load)
{
    common::FieldReader file(contents, fileName);
    try {
        load(file);
    } catch (const common::DataFileError &error) {
        requireLocated(error, file.name(), contents);
        return false;
    }
    return true;
}

/// A food table: a row that holds a food holds its own number in the number column, in each
/// later numeric column a finite number or nothing, and in each other column no control
/// character. Gives the rows with a food.
template<typename IsNumericColumn>
QList<int> requireFoodRows(const common::ValueTable &foods, int numberColumn, int columnCount,
                           IsNumericColumn isNumericColumn)
{
    QList<int> rows;
    for (int row = 0; row < foods.rows(); ++row) {
        const common::Value &number = foods.at(row, numberColumn);
        if (number.isEmpty())
            continue;
        if (!number.isNumber() || number.toNumber() != row)
            fail(u"row %1 holds the food number %2"_s.arg(row).arg(number.toText()));
        for (int column = numberColumn + 1; column < columnCount; ++column) {
            const QString where = u"food %1, column %2"_s.arg(row).arg(column);
            if (isNumericColumn(column))
                requireFiniteOrEmpty(foods.at(row, column), where);
            else
                requireNoControlCharacter(foods.at(row, column), where);
        }
        rows.append(row);
    }
    return rows;
}

/// Every line of the range is printed at the margin; empty lines pass where asked.
inline void requireAtMargin(const QStringList &lines, qsizetype from, qsizetype to, const QString &margin,
                            const QString &page, bool emptyLinesPass)
{
    for (qsizetype i = from; i < to; ++i)
        if (!(emptyLinesPass && lines[i].isEmpty()) && !lines[i].startsWith(margin))
            fail(u"%1, line %2 is not printed at column %3: \"%4\""_s.arg(page)
                     .arg(i + 1)
                     .arg(margin.size() + 1)
                     .arg(lines[i]));
}

/// A whole printout: each page starts with its heading and the last ends with the closing
/// lines, after its heading. The body of each page, the lines between, goes to
/// checkBody(page name, lines, first body line, end of the body, page index).
template<typename HeadingOf, typename CheckBody>
void requirePages(const QList<QStringList> &pages, HeadingOf headingOf, const QStringList &closing,
                  const QString &printout, CheckBody checkBody)
{
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QStringList &lines = pages[p];
        const QStringList heading = headingOf(p);
        const QString page = u"page %1"_s.arg(p + 1) + printout;
        requireLines(lines, 0, heading, page);
        const bool last = p + 1 == pages.size();
        const qsizetype bodyEnd = last ? std::max(lines.size() - closing.size(), heading.size()) : lines.size();
        if (last)
            requireLines(lines, bodyEnd, closing, page);
        checkBody(page, lines, heading.size(), bodyEnd, p);
    }
}

} // namespace fuzz
