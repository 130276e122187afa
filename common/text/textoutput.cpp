// SPDX-License-Identifier: GPL-3.0-or-later
#include "textoutput.h"

#include "numberformat.h"

#include <utility>

namespace common {

namespace {

qsizetype firstNonBlank(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == u' ')
        ++i;
    return i;
}

// Where the line's marks end: trailing blanks leave none.
qsizetype visibleEnd(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == u' ')
        --end;
    return end;
}

// The line in pieces that end by the margin. Each round consumes at least one character that
// leaves a mark, so the pieces come to an end.
QStringList brokenAtMargin(QString line, int width, int firstColumn)
{
    const QString indent(firstColumn > 1 && firstColumn <= width ? firstColumn - 1 : 0, u' ');
    QStringList pieces;
    while (visibleEnd(line) > width) {
        const qsizetype start = firstNonBlank(line);
        if (start >= width) {
            // Nothing but blanks before the margin: the text moves to the indent.
            line = indent + line.mid(start);
            continue;
        }
        qsizetype blank = width;
        while (blank > start && line.at(blank) != u' ')
            --blank;
        if (blank > start) {
            pieces << line.left(visibleEnd(line.left(blank)));
            line = indent + line.mid(blank + firstNonBlank(line.mid(blank)));
        } else {
            // One word across the margin: it breaks there, never inside a character.
            const qsizetype at = line.at(width - 1).isHighSurrogate() && width > start + 1 ? width - 1 : width;
            pieces << line.left(at);
            line = indent + line.mid(at);
        }
    }
    // Blanks alone pass the margin.
    if (line.size() > width)
        line.truncate(width);
    pieces << line;
    return pieces;
}

} // namespace

void TextOutput::textPlaced(int column, const QString &text)
{
    Q_UNUSED(column);
    Q_UNUSED(text);
}

void TextOutput::print(const QString &text)
{
    if (text.isEmpty())
        return;
    // A line feed inside a text ends the line there, as printing it would.
    qsizetype start = 0;
    for (;;) {
        const qsizetype lf = text.indexOf(u'\n', start);
        const QString piece = text.mid(start, lf < 0 ? -1 : lf - start);
        if (!piece.isEmpty()) {
            if (m_firstColumn == 0)
                m_firstColumn = currentColumn();
            textPlaced(currentColumn(), piece);
            m_line += piece;
        }
        if (lf < 0)
            break;
        endLine();
        start = lf + 1;
    }
}

void TextOutput::printNumber(double number)
{
    print(printedNumber(number));
}

void TextOutput::printValue(const Value &value)
{
    print(value.printed());
}

void TextOutput::tab(int column)
{
    if (column < 1)
        column = 1;
    if (currentColumn() > column)
        endLine();
    if (currentColumn() < column)
        m_line += QString(column - currentColumn(), u' ');
}

void TextOutput::endLine()
{
    const QString finished = std::exchange(m_line, QString());
    const int firstColumn = std::exchange(m_firstColumn, 0);
    if (m_lineWidth <= 0) {
        lineFinished(finished);
        return;
    }
    const QStringList pieces = brokenAtMargin(finished, m_lineWidth, firstColumn);
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        m_continuing = k > 0;
        lineFinished(pieces[k]);
    }
    m_continuing = false;
}

} // namespace common
