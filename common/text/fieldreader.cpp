// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldreader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <filesystem>
#include <optional>

namespace common {

using namespace Qt::StringLiterals;

namespace {

// Only space and tab are padding; a line end is a delimiter.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// What Windows-1252 puts at the bytes 0x80..0x9f; 0 where it leaves a byte undefined.
constexpr char16_t windows1252[32] = {
    0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178,
};

bool isControl(char16_t c)
{
    // C0 controls, DEL and the C1 range all count, so a tab is blanked too.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// A control character would be drawn as a box in a window and on a printout, and written into
// the results files as it is: each reads as a blank, a line end in a quoted text as one.
void blankControls(QString &text)
{
    // Pairs go first, so a CRLF inside a quoted field becomes one blank rather than two.
    text.replace(u"\r\n"_s, u" "_s);
    for (QChar &c : text)
        if (isControl(c.unicode()))
            c = u' ';
}

QString fromWindows1252(const char *begin, qsizetype length)
{
    // Each byte makes exactly one UTF-16 unit, so the string is sized to the byte count and filled
    // in place.
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(begin[i]);
        char16_t c = byte;
        // Only 0x80..0x9f differ from Latin-1; every other byte keeps its own code point, and an
        // undefined byte in that range becomes a blank.
        if (byte >= 0x80 && byte <= 0x9f)
            c = windows1252[byte - 0x80];
        out[i] = QChar(c == 0 ? u' ' : c);
    }
    return text;
}

bool startsWithByteOrderMark(const QByteArray &data)
{
    return data.startsWith("\xef\xbb\xbf");
}

// The fields of the first line when split at the separator; a quoted text counts as one field.
int fieldsOfFirstLine(const QByteArray &data, char separator)
{
    // The mark's three bytes are not counted as part of the first field.
    qsizetype pos = startsWithByteOrderMark(data) ? 3 : 0;
    int fields = 1;
    bool inQuotes = false;
    for (; pos < data.size(); ++pos) {
        const char c = data[pos];
        // A doubled quote toggles twice and leaves the state as it was. A line break inside quotes
        // does not end the line.
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && isLineEnd(c))
            break;
        else if (!inQuotes && c == separator)
            ++fields;
    }
    // For a,"b,c",d with a comma separator this gives 3.
    return fields;
}

bool looksNumeric(const char *first, const char *last)
{
    // An empty span is not a number, so readField keeps it as an empty value.
    if (first == last)
        return false;
    for (const char *p = first; p != last; ++p) {
        const char c = *p;
        // Any comma or letter other than e fails this test, so "1,5" or a name never reaches
        // parseDecimal.
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    }
    return true;
}

std::optional<double> parseNumber(const char *first, const char *last)
{
    if (!looksNumeric(first, last))
        return std::nullopt;
    return parseDecimal(first, last);
}

QString tooLarge(const QString &path, qint64 size)
{
    return u"%1 cannot be read: at %2 bytes it is larger than any data file can be (at most %3 bytes)"_s.arg(path)
        .arg(size)
        .arg(FieldReader::largestFile);
}

QString notAFile(const QString &path, const QString &kind)
{
    return u"%1 cannot be read: it is %2, not a data file"_s.arg(path, kind);
}

// Why the path cannot be read as a data file, or nothing when it may be opened. Opening a
// named pipe would wait for a writer, and a device such as /dev/zero never ends, so both
// are refused before the file is opened. A missing file is left to the opening, which
// says so itself.
std::optional<QString> refusal(const QString &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path native(QFile::encodeName(path).toStdString());
    // With an error code, a missing path gives not_found and other failures give none. Both fall
    // through, so the open below reports them.
    const fs::file_status status = fs::status(native, error); // follows links
    QString kind;
    switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none:
        break;
    case fs::file_type::directory:
        kind = u"a folder"_s;
        break;
    case fs::file_type::fifo:
        kind = u"a named pipe"_s;
        break;
    case fs::file_type::character:
    case fs::file_type::block:
        kind = u"a device"_s;
        break;
    case fs::file_type::socket:
        kind = u"a socket"_s;
        break;
    default:
        kind = u"something other than a regular file"_s;
        break;
    }
    if (!kind.isEmpty())
        return notAFile(path, kind);
    // Only a regular file has a size to test here; the constructor measures the opened file again.
    if (status.type() == fs::file_type::regular) {
        const std::uintmax_t size = fs::file_size(native, error);
        if (!error && size > std::uintmax_t(FieldReader::largestFile))
            return tooLarge(path, qint64(size));
    }
    return std::nullopt;
}

} // namespace

FieldReader::FieldReader(const QString &path) : m_name(QFileInfo(path).fileName())
{
    // The refusal comes first, so a pipe or device is never opened at all.
    if (const auto why = refusal(path))
        throw DataFileError(*why);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw DataFileError(u"%1 could not be opened: %2"_s.arg(path, file->errorString()));
    // The file may have been replaced since it was looked at: what was opened counts.
    const qint64 size = file->size();
    // A sequential device has no fixed size to map or trust, so it is refused even when the path
    // checks passed.
    if (file->isSequential())
        throw DataFileError(notAFile(path, u"something other than a regular file"_s));
    if (size > largestFile)
        throw DataFileError(tooLarge(path, size));
    if (size > 0) {
        // fromRawData points into the mapping without copying it. The mapping lives with the open
        // QFile, so m_file must be kept for as long as m_data is used.
        if (const uchar *mapped = file->map(0, size)) {
            m_data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size));
            m_file = std::move(file);
            // Starting the position past the mark keeps it out of the first field.
            if (startsWithByteOrderMark(m_data))
                m_pos = 3;
            return;
        }
    }
    // Some regular files (those under /proc) tell no size: read them up to just past the limit.
    while (m_data.size() <= largestFile) {
        const QByteArray chunk = file->read(64 * 1024);
        if (chunk.isEmpty())
            break;
        m_data += chunk;
    }
    // A read error also yields an empty chunk, so the error is checked after the loop rather than
    // taken as the end.
    if (file->error() != QFileDevice::NoError)
        throw DataFileError(u"%1 could not be read: %2"_s.arg(path, file->errorString()));
    if (m_data.size() > largestFile)
        throw DataFileError(tooLarge(path, m_data.size()));
    if (startsWithByteOrderMark(m_data))
        m_pos = 3;
}

// Contents handed in skip every file check; the name serves only to label messages.
FieldReader::FieldReader(QByteArray contents, const QString &name) : m_data(std::move(contents)), m_name(name)
{
    if (startsWithByteOrderMark(m_data))
        m_pos = 3;
}

QString FieldReader::locatedAt(int line, const QString &text) const
{
    return u"%1, line %2: %3"_s.arg(m_name).arg(line).arg(text);
}

void FieldReader::refuse(int line, const QString &what, const QString &problem) const
{
    throw DataFileError(locatedAt(line, u"%1 %2"_s.arg(what, problem)));
}

QString FieldReader::quoted(const Value &field)
{
    // An empty field is named in words, since empty quotes would read as nothing in a message.
    if (field.isEmpty())
        return u"an empty field"_s;
    return u"\"%1\""_s.arg(field.toText());
}

QString FieldReader::notANumber(const Value &field)
{
    // "0,26" reads as a number with its comma taken for a thousands separator.
    if (field.isText() && field.toText().contains(u',') && common::readNumber(field.toText()))
        return u"should be a number with a decimal point and no comma, but the file holds %1"_s.arg(quoted(field));
    return u"should be a number, but the file holds %1"_s.arg(quoted(field));
}

std::optional<double> FieldReader::numberIn(const Value &field)
{
    // A bare field already parsed as a number returns as it is. A text, such as a quoted "12",
    // gets a second try through readNumber, but never when it holds a comma.
    if (field.isNumber())
        return field.toNumber();
    if (!field.isText() || field.toText().contains(u','))
        return std::nullopt;
    return common::readNumber(field.toText());
}

bool FieldReader::holdsNothing(const Value &field)
{
    // A quoted field holding only blanks counts as empty too.
    return field.isEmpty() || (field.isText() && field.toText().trimmed().isEmpty());
}

QString FieldReader::lastFieldText() const
{
    // The raw span still holds a quoted field's doubled quotes, so they are halved here; a bare
    // field has none to undo.
    QString text = decode(m_lastFrom, m_lastTo);
    if (m_lastQuoted)
        text.replace(u"\"\""_s, u"\""_s);
    return text;
}

QString FieldReader::lastFieldQuoted() const
{
    // The span is tested, not the text, so a quoted field made of one doubled quote is not called
    // empty.
    return m_lastFrom == m_lastTo ? u"an empty field"_s : u"\"%1\""_s.arg(lastFieldText());
}

void FieldReader::checkSeparator(int fields) const
{
    // Only the first line is counted. The file is refused only when semicolons or tabs give
    // exactly the expected count and commas do not; any other mismatch passes here.
    if (fieldsOfFirstLine(m_data, ',') == fields)
        return;
    const struct {
        char separator;
        const char16_t *name;
    } others[] = {{';', u"semicolons"}, {'\t', u"tabs"}};
    for (const auto &other : others)
        if (fieldsOfFirstLine(m_data, other.separator) == fields)
            throw DataFileError(
                locatedAt(1,
                          u"the fields are separated by %1, but the programs want commas between "
                          "fields (and a decimal point in numbers)"_s.arg(QString::fromUtf16(other.name))));
}

void FieldReader::beginRecord()
{
    // The start is kept so that a later error can re-read the record's whole line and report it at
    // the line where it began.
    m_recordPos = m_pos;
    m_recordLine = m_line;
    // A record starts its line at the file's start, after a line end, or just past the mark. Only
    // such records are ever judged to have too many fields.
    m_recordStartsLine =
        m_pos == 0 || isLineEnd(m_data.at(m_pos - 1)) || (m_pos == 3 && startsWithByteOrderMark(m_data));
}

void FieldReader::endRecord(const RecordLayout &layout) const
{
    // A record whose first line is short runs on into the next line: it is read on.
    if (!m_lastEndedLine && recordLineTooLong(layout.fields))
        refuseRecordLine(layout);
}

void FieldReader::refuseInRecord(const RecordLayout &layout, int line, const QString &what,
                                 const QString &problem) const
{
    // Extra fields on the line may come from a decimal comma; that more exact message wins over
    // the field's own problem.
    if (recordLineTooLong(layout.fields))
        if (const auto comma = decimalComma(layout))
            throw DataFileError(*comma);
    refuse(line, what, problem);
}

QList<WrittenField> FieldReader::fieldsOfLineAt(qsizetype pos, qsizetype *next) const
{
    // A second reader over the same bytes, with no copy, splits the line, so this reader's
    // position and line count stay as they were.
    FieldReader line(QByteArray::fromRawData(m_data.constData(), m_data.size()), m_name);
    line.m_pos = pos;
    QList<WrittenField> fields;
    try {
        while (!line.atEnd()) {
            line.readField();
            fields.append({line.lastFieldText(), line.m_lastQuoted});
            // The loop stops at the first field that ends its line, so a quoted field with a line
            // break inside still counts as one field.
            if (line.m_lastEndedLine)
                break;
        }
    } catch (const DataFileError &) {
        // Only blanks were left after the last comma: the line ends there.
    }
    // *next receives the position where the following line starts.
    if (next)
        *next = line.m_pos;
    return fields;
}

bool FieldReader::recordLineTooLong(int fields) const
{
    // A record that does not start its line is never judged too long, whatever its line holds.
    return m_recordStartsLine && fieldsOfRecordLine().size() > fields;
}

QStringList FieldReader::writtenTexts(const QList<WrittenField> &fields)
{
    QStringList texts;
    for (const WrittenField &field : fields)
        texts.append(field.text);
    return texts;
}

bool FieldReader::emptyBeyond(const QList<WrittenField> &fields, int count)
{
    // The check covers fields from index count on, and is true when there are none. For a,b,, with
    // count 2 it is true.
    for (qsizetype k = count; k < fields.size(); ++k)
        if (!fields[k].text.trimmed().isEmpty())
            return false;
    return true;
}

std::optional<QString> FieldReader::decimalComma(const RecordLayout &layout) const
{
    qsizetype nextLine = 0;
    const QList<WrittenField> fields = fieldsOfLineAt(m_recordPos, &nextLine);
    // Empty fields past the record's end are a comma too many at the end of the line.
    if (emptyBeyond(fields, layout.fields))
        return std::nullopt;
    // The lines before and after, which are most often records as they should be.
    QList<QList<WrittenField>> references;
    // Step back over one line end, CRLF or LF, then to the start of the line before. A record on
    // the file's first line has no line before it.
    qsizetype start = m_recordPos;
    if (start > 0 && m_data.at(start - 1) == '\n')
        --start;
    if (start > 0 && m_data.at(start - 1) == '\r')
        --start;
    // start moved only if a line end preceded the record, that is, only if a previous line exists.
    if (start < m_recordPos) {
        while (start > 0 && !isLineEnd(m_data.at(start - 1)))
            --start;
        references.append(fieldsOfLineAt(start));
    }
    // The next line is compared only when the record's line is not the last.
    if (nextLine < m_data.size())
        references.append(fieldsOfLineAt(nextLine));
    const auto comma = findDecimalComma(fields, layout.fields, layout.kindOf, references);
    if (!comma)
        return std::nullopt;
    // Say a record has 4 fields and its line reads Ann,0,26,3,1. The line holds 5 fields, and the
    // message quotes "0,26" if that pair is what was split.
    return locatedAt(m_recordLine,
                     u"%1 should be a number with a decimal point and no comma, but the file holds "
                     "\"%2,%3\", which reads as two fields: the line holds %4 fields where a record has %5"_s
                         .arg(layout.describeField(comma->field, writtenTexts(fields)), comma->whole, comma->fraction)
                         .arg(fields.size())
                         .arg(layout.fields));
}

void FieldReader::refuseRecordLine(const RecordLayout &layout) const
{
    // A decimal comma explains the extra fields most exactly, so it is tried before the general
    // count message.
    if (const auto comma = decimalComma(layout))
        throw DataFileError(*comma);
    const QList<WrittenField> fields = fieldsOfRecordLine();
    const QString counted =
        u"%1 holds %2 fields on its line, but a record has %3"_s.arg(layout.describeRecord(writtenTexts(fields)))
            .arg(fields.size())
            .arg(layout.fields);
    // Trailing empty fields mean a comma too many at the line's end. Otherwise the message asks
    // for quotes around a text that holds a comma.
    if (emptyBeyond(fields, layout.fields))
        throw DataFileError(
            locatedAt(m_recordLine, counted + u", and the fields beyond are empty: a comma too many ends the line"_s));
    throw DataFileError(
        locatedAt(m_recordLine, counted + u"; a text that holds a comma needs double quotes around it"_s));
}

void FieldReader::failAtEnd(const QString &what) const
{
    if (what.isEmpty())
        throw DataFileError(located(u"the file ends where more was expected"_s));
    throw DataFileError(located(u"the file ends where %1 was expected"_s.arg(what)));
}

bool FieldReader::atLineEnd() const
{
    // Only the current byte is looked at, so a lone CR counts as a line end.
    return m_pos < m_data.size() && (m_data[m_pos] == '\n' || m_data[m_pos] == '\r');
}

void FieldReader::consumeLineEnd()
{
    if (m_pos >= m_data.size())
        return;
    // CR, CRLF and LF each count as one line end and advance the line count by one.
    if (m_data.at(m_pos) == '\r') {
        ++m_pos;
        if (m_pos < m_data.size() && m_data.at(m_pos) == '\n')
            ++m_pos;
    } else {
        ++m_pos;
    }
    ++m_line;
}

QString FieldReader::decode(qsizetype from, qsizetype to) const
{
    const char *begin = m_data.constData() + from;
    const qsizetype length = to - from;
    // Printable ASCII is the common case and needs neither decoding nor blanking. A tab counts as
    // not plain, so it goes on to be blanked.
    bool plain = true;
    for (qsizetype i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(begin[i]);
        if (c >= 0x7f || c < 0x20) {
            plain = false;
            break;
        }
    }
    if (plain)
        return QString::fromLatin1(begin, length);
    // Stateless, so each field decodes on its own; any byte sequence that is invalid as UTF-8 sets
    // hasError.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(begin, length));
    // A spreadsheet on Windows writes Windows-1252, which is Latin-1 for every letter it has.
    if (utf8.hasError())
        text = fromWindows1252(begin, length);
    // Both paths are blanked, so a tab or a stray control in any field becomes a space.
    blankControls(text);
    return text;
}

Value FieldReader::readField(const QString &what)
{
    // Raw pointers: this loop reads every field of every data file.
    const char *const begin = m_data.constData();
    const char *const end = begin + m_data.size();
    const char *p = begin + m_pos;
    // Leading blanks are dropped for every field, quoted or not.
    while (p != end && isBlank(*p))
        ++p;
    // Only blanks are left here. failAtEnd always throws, with m_pos at the end so the message
    // names the final line.
    if (p == end) {
        m_pos = p - begin;
        failAtEnd(what);
    }

    // m_lastEndedLine stays true unless a comma follows, so a field that ends its line or the file
    // marks the record's line as finished. m_line advances once per line end.
    const auto finishAt = [&](const char *q) {
        // q stands on the delimiter (or the end): step over it.
        m_lastEndedLine = true;
        if (q != end) {
            if (*q == ',') {
                ++q;
                m_lastEndedLine = false;
            } else if (*q == '\r') {
                ++q;
                if (q != end && *q == '\n')
                    ++q;
                ++m_line;
            } else if (*q == '\n') {
                ++q;
                ++m_line;
            }
        }
        m_pos = q - begin;
    };

    // A line end right after blanks is an empty field that ends the line, as after the trailing
    // comma of a,b, at its line end.
    if (isLineEnd(*p)) {
        m_lastFrom = m_lastTo = p - begin;
        m_lastQuoted = false;
        finishAt(p);
        return Value();
    }

    if (*p == '"') {
        const char *start = ++p;
        bool doubledQuote = false;
        // A doubled quote is stepped over as part of the text; the first quote not followed by
        // another closes the field. A quote left unclosed reads on to the end of the file.
        for (;;) {
            while (p != end && *p != '"') {
                // Line breaks inside quotes are counted, a CRLF once at its LF, so later messages
                // name the right line.
                if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n')))
                    ++m_line;
                ++p;
            }
            if (p == end || p + 1 == end || p[1] != '"')
                break;
            doubledQuote = true;
            p += 2;
        }
        const char *stop = p;
        if (p != end)
            ++p; // the closing quote
        // Whatever stands between the closing quote and the delimiter is dropped.
        while (p != end && *p != ',' && !isLineEnd(*p))
            ++p;
        m_lastFrom = start - begin;
        m_lastTo = stop - begin;
        m_lastQuoted = true;
        finishAt(p);
        // A quoted field is never read as a number here. Doubled quotes need halving through
        // lastFieldText; otherwise the span is decoded as it is.
        if (doubledQuote)
            return Value(lastFieldText());
        return Value(decode(start - begin, stop - begin));
    }

    // A bare field runs to the comma or line end, and a quote inside it is an ordinary character.
    const char *start = p;
    while (p != end && *p != ',' && !isLineEnd(*p))
        ++p;
    const char *stop = p;
    // Trailing blanks are trimmed, so a field written as 12 followed by blanks reads as 12.
    while (stop > start && isBlank(stop[-1]))
        --stop;
    m_lastFrom = start - begin;
    m_lastTo = stop - begin;
    m_lastQuoted = false;
    finishAt(p);
    // A field of blanks only is empty, the same as nothing between two commas.
    if (stop == start)
        return Value();
    // Only a bare field that passes both checks becomes a number value; anything else stays text.
    if (const auto number = parseNumber(start, stop))
        return Value(*number);
    return Value(decode(start - begin, stop - begin));
}

double FieldReader::readNumber(const QString &what)
{
    // The line is taken before the read, since a quoted field can span lines and the error should
    // name where the field began.
    const int line = m_line;
    const Value field = readField(what);
    if (const auto number = numberIn(field))
        return *number;
    refuse(line, what.isEmpty() ? u"the field"_s : what, notANumber(field));
}

void FieldReader::skipFields(int n, const QString &what)
{
    // Each skipped field must still be there; a file that ends early throws through readField.
    for (int i = 0; i < n; ++i)
        readField(what);
}

QString FieldReader::readLine(const QString &what)
{
    // The line is read raw, with its commas kept and quotes not treated, and its line end is
    // consumed. Controls are blanked through decode.
    if (atEnd())
        failAtEnd(what);
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && !atLineEnd())
        ++m_pos;
    const qsizetype end = m_pos;
    consumeLineEnd();
    return decode(start, end);
}

} // namespace common
