// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "value.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <stdexcept>

namespace common {

/// A data file that cannot be read as expected. The message names the file, the line and
/// what was expected there.
class DataFileError : public std::runtime_error {
public:
    explicit DataFileError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

/// Reads a comma-separated text file one field or one whole line at a time.
///
/// A comma or a line end closes a field; blanks before a field are skipped; a field that
/// begins with a double quote runs to the next double quote (and may hold commas); an
/// unquoted field that reads as a number is a number, any other is a text; an empty line,
/// or a line of blanks only, gives one empty field.
class FieldReader {
public:
    /// No data file of these programs comes near this size.
    static constexpr qint64 largestFile = 16 * 1024 * 1024;

    /// Reads the whole file; throws DataFileError when it cannot be opened or read, is not
    /// a regular file (a folder, a named pipe, a device) or is larger than largestFile.
    explicit FieldReader(const QString &path);
    /// Reads from the given bytes, reporting them under the given name.
    FieldReader(QByteArray contents, const QString &name);

    /// True when nothing is left to read.
    bool atEnd() const { return m_pos >= m_data.size(); }

    /// The next field; throws DataFileError at the end of the file, saying that `what`
    /// was expected there.
    Value readField(const QString &what = {});
    /// The next field, which must be a number; throws DataFileError otherwise.
    double readNumber(const QString &what);
    /// Skips n fields.
    void skipFields(int n, const QString &what = {});
    /// The rest of the current line, without its line end; throws at the end of the file.
    QString readLine(const QString &what = {});

    /// The 1-based line of the next character to be read.
    int lineNumber() const { return m_line; }
    /// The name used in messages: the file name without its folder.
    const QString &name() const { return m_name; }

    /// "<name>, line <n>: <text>", at the line of the next character to be read.
    QString located(const QString &text) const { return locatedAt(m_line, text); }
    /// "<name>, line <line>: <text>"
    QString locatedAt(int line, const QString &text) const;
    /// Throws DataFileError saying "<name>, line <line>: <what> <problem>".
    [[noreturn]] void refuse(int line, const QString &what, const QString &problem) const;

    /// A field as a message quotes it: "an empty field", or what it holds in double quotes.
    static QString quoted(const Value &field);
    /// "should be a number, but the file holds <the quoted field>"
    static QString notANumber(const Value &field);

private:
    bool atLineEnd() const;
    void consumeLineEnd();
    QString decode(qsizetype from, qsizetype to) const;
    [[noreturn]] void failAtEnd(const QString &what) const;

    // A file is mapped, not copied; m_data then points into the mapping that m_file holds.
    std::unique_ptr<QFile> m_file;
    QByteArray m_data;
    QString m_name;
    qsizetype m_pos = 0;
    int m_line = 1;
};

} // namespace common
