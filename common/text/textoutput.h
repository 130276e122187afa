// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "value.h"

#include <QString>
#include <QStringList>

namespace common {

/// A move to a 1-based tab column.
struct Tab {
    int column;
};

/// Builds printed lines item by item, with 1-based tab columns: a tab column left of the
/// current position continues on the next line. Picture boxes, results files and the
/// printer all print through it.
class TextOutput {
public:
    virtual ~TextOutput() = default;

    void print(const QString &text);
    void printNumber(double number);
    void printValue(const Value &value);
    void tab(int column);
    void endLine();

    /// Prints each item in turn: texts unchanged, numbers printed as numbers, values as
    /// Value::printed(), Tab{n} as a move to column n.
    template<typename... Items> void put(const Items &...items) { (putItem(items), ...); }

    /// put(), then ends the line.
    template<typename... Items> void line(const Items &...items)
    {
        put(items...);
        endLine();
    }

    /// Lines that would pass this many columns continue on the next line, broken at their last
    /// blank before the margin (else where the margin falls) and indented to the column of their
    /// first item; 0, the default, lets lines run as long as they are.
    void setLineWidth(int columns) { m_lineWidth = columns; }
    int lineWidth() const { return m_lineWidth; }

    /// The 1-based column at which the next item would start.
    int currentColumn() const { return int(m_line.size()) + 1; }
    /// The line printed so far and not yet ended.
    const QString &pendingLine() const { return m_line; }

protected:
    /// Called with each finished line.
    virtual void lineFinished(const QString &line) = 0;
    /// Called for each piece of text placed on the current line, with its 1-based column.
    virtual void textPlaced(int column, const QString &text);
    /// True while lineFinished() is given a piece that continues the line before it.
    bool continuesLine() const { return m_continuing; }
    /// Drops the line being built without finishing it.
    void discardPendingLine()
    {
        m_line.clear();
        m_firstColumn = 0;
    }

private:
    void putItem(const QString &text) { print(text); }
    void putItem(const char16_t *text) { print(QString::fromUtf16(text)); }
    void putItem(QChar c) { print(QString(c)); }
    // Without it, u'.' would take the int overload and print 46.
    void putItem(char16_t c) { print(QString(QChar(c))); }
    void putItem(const Value &value) { printValue(value); }
    void putItem(double number) { printNumber(number); }
    void putItem(int number) { printNumber(number); }
    void putItem(long long number) { printNumber(double(number)); }
    void putItem(Tab t) { tab(t.column); }

    QString m_line;
    // Where the first item of the line being built started; 0 before it.
    int m_firstColumn = 0;
    int m_lineWidth = 0;
    bool m_continuing = false;
};

/// A TextOutput that keeps its finished lines in memory.
class LineBuffer : public TextOutput {
public:
    const QStringList &lines() const { return m_lines; }

protected:
    void lineFinished(const QString &line) override { m_lines.append(line); }

private:
    QStringList m_lines;
};

/// A rule of n characters c.
inline QString rule(int n, QChar c = u'_')
{
    return QString(n, c);
}

} // namespace common
