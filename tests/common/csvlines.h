// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// The lines of a data file taken apart into their fields as written and put together again:
// the variants of a bundled file that an editor or a spreadsheet saves.
namespace fixture {

/// The fields of a line, each as written, quotes kept; a quoted comma stays in its field.
inline QList<QByteArray> fieldsOf(const QByteArray &line)
{
    QList<QByteArray> fields {QByteArray()};
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted)
            fields.append(QByteArray());
        else
            fields.last().append(c);
    }
    return fields;
}

inline bool isQuoted(const QByteArray &field)
{
    return field.startsWith('"');
}

inline bool isDecimal(const QByteArray &field)
{
    return !isQuoted(field) && field.contains('.');
}

/// The field in double quotes; as it stands when it has them.
inline QByteArray quoted(const QByteArray &field)
{
    return isQuoted(field) ? field : '"' + field + '"';
}

/// A number written with a decimal comma, as a decimal-comma spreadsheet writes it.
inline QByteArray decimalComma(const QByteArray &field)
{
    return QByteArray(field).replace('.', ',');
}

/// The lines as a file, each ended.
inline QByteArray asFile(const QList<QByteArray> &lines)
{
    QByteArray contents;
    for (const QByteArray &line : lines)
        contents += line + '\n';
    return contents;
}

/// Each field of the lines through the change, the lines joined again by the separator, each ended.
template<typename Change>
QByteArray eachField(const QList<QByteArray> &lines, Change change, const QByteArray &separator = ",")
{
    QByteArray contents;
    for (const QByteArray &line : lines) {
        QList<QByteArray> fields = fieldsOf(line);
        for (QByteArray &field : fields)
            field = change(field);
        contents += fields.join(separator) + '\n';
    }
    return contents;
}

/// The lines as a file with field `field` (from 1) of line `line` (from 0) written as given.
inline QByteArray withField(QList<QByteArray> lines, qsizetype line, int field, const QByteArray &text)
{
    QList<QByteArray> fields = fieldsOf(lines[line]);
    fields[field - 1] = text;
    lines[line] = fields.join(',');
    return asFile(lines);
}

} // namespace fixture
