// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recordline.h"
#include "value.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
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

/// How a data file's records are laid out, for the refusal of a line of more fields than a
/// record has. Fields are numbered from 1; `written` holds the fields of the line as the file
/// writes them.
struct RecordLayout {
    int fields = 0;
    /// What field k holds.
    std::function<FieldKind(int field)> kindOf;
    /// Names field k of the record, as "field 10 (protein) of food 1".
    std::function<QString(int field, const QStringList &written)> describeField;
    /// Names the record, as "the record of food 1".
    std::function<QString(const QStringList &written)> describeRecord;
};

/// Reads a comma-separated text file one field or one whole line at a time.
///
/// A comma or a line end closes a field; blanks before a field are skipped; a field that
/// begins with a double quote runs to the next lone double quote (and may hold commas and
/// line ends), a doubled one inside standing for one double quote; an unquoted field that
/// reads as a number is a number, any other is a text; an empty line, or a line of blanks
/// only, gives one empty field. A byte-order mark at the start is skipped. A text is read
/// as UTF-8, or as Windows-1252 where it is not valid UTF-8; every control character in it
/// (and the bytes that Windows-1252 leaves undefined) reads as a blank.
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
    /// The next field, which must be a number (numberIn); throws DataFileError otherwise.
    double readNumber(const QString &what);
    /// Skips n fields.
    void skipFields(int n, const QString &what = {});
    /// The rest of the current line, without its line end; throws at the end of the file.
    QString readLine(const QString &what = {});

    /// The last field read as the file writes it: what stands between its quotes (a doubled
    /// quote as one), or its text without the blanks around it; decoded as a text is.
    QString lastFieldText() const;
    /// The last field as a message quotes it: "an empty field", or its text as the file
    /// writes it in double quotes.
    QString lastFieldQuoted() const;
    /// True when a line end or the end of the file closed the last field read.
    bool lastFieldEndedLine() const { return m_lastEndedLine; }

    /// Refuses a file whose first line is not a record of `fields` comma-separated fields but
    /// is one when split at semicolons or tabs, naming the separator it found. To be called
    /// before the first field is read.
    void checkSeparator(int fields) const;
    /// Marks the start of a record, for endRecord and refuseInRecord.
    void beginRecord();
    /// After the last field of a record: refuses the record when it began a line and its line
    /// holds more fields than a record has, naming a number written with a decimal comma
    /// (which reads as two fields) where one is found.
    void endRecord(const RecordLayout &layout) const;
    /// Refuses a field of the record begun last, as refuse() does; but when the record's line
    /// holds more fields than a record has, that is refused first, as endRecord says.
    [[noreturn]] void refuseInRecord(const RecordLayout &layout, int line, const QString &what,
                                     const QString &problem) const;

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
    /// "should be a number, but the file holds <the quoted field>"; for a text that is a
    /// number but for a comma in it, that a number needs a decimal point and no comma.
    static QString notANumber(const Value &field);
    /// The number of a field where a data file has a number: a number, or a text that holds a
    /// plain decimal number with blanks around it (a quoted number); a comma is never part
    /// of one. Nothing for an empty field or any other text.
    static std::optional<double> numberIn(const Value &field);
    /// True for an empty field and for a text of blanks only (a quoted empty text).
    static bool holdsNothing(const Value &field);

private:
    bool atLineEnd() const;
    void consumeLineEnd();
    QString decode(qsizetype from, qsizetype to) const;
    [[noreturn]] void failAtEnd(const QString &what) const;
    // The fields of the line that starts at pos, as the file writes them; next is set to
    // where the line after it starts.
    QList<WrittenField> fieldsOfLineAt(qsizetype pos, qsizetype *next = nullptr) const;
    // The fields of the line that the record begun last starts.
    QList<WrittenField> fieldsOfRecordLine() const { return fieldsOfLineAt(m_recordPos); }
    // True when the record begun last began a line that holds more than `fields` fields.
    bool recordLineTooLong(int fields) const;
    [[noreturn]] void refuseRecordLine(const RecordLayout &layout) const;
    // The refusal of a number written with a decimal comma on the record's line, if one is found.
    std::optional<QString> decimalComma(const RecordLayout &layout) const;
    static QStringList writtenTexts(const QList<WrittenField> &fields);
    // True when the fields after the first `fields` are all empty.
    static bool emptyBeyond(const QList<WrittenField> &fields, int count);

    // A file is mapped, not copied; m_data then points into the mapping that m_file holds.
    std::unique_ptr<QFile> m_file;
    QByteArray m_data;
    QString m_name;
    qsizetype m_pos = 0;
    int m_line = 1;
    // Where the last field stands in m_data: between its quotes, or without its blanks.
    qsizetype m_lastFrom = 0;
    qsizetype m_lastTo = 0;
    bool m_lastQuoted = false;
    bool m_lastEndedLine = false;
    // The record begun last: where it starts, and whether a line starts there.
    qsizetype m_recordPos = 0;
    int m_recordLine = 1;
    bool m_recordStartsLine = false;
};

} // namespace common
