#pragma once

#include "common/text/fieldreader.h"
#include "common/text/valuetable.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

/// An empty cell, or a finite number.
inline void requireFiniteOrEmpty(const common::Value &value, const QString &where)
{
    // A text counts as the number it reads as, as everywhere in the programs.
    if (value.isEmpty())
        return;
    if (const std::optional<double> number = value.numeric(); number && std::isfinite(*number))
        return;
    fail(u"%1 holds \"%2\", which is no finite number"_s.arg(where, value.toText()));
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

} // namespace fuzz
