// SPDX-License-Identifier: GPL-3.0-or-later
#include "textoutput.h"

#include "numberformat.h"

namespace common {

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
    const QString finished = m_line;
    m_line.clear();
    lineFinished(finished);
}

} // namespace common
