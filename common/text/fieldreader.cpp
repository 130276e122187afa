// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldreader.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>

namespace common {

using namespace Qt::StringLiterals;

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool looksNumeric(const char *first, const char *last)
{
    if (first == last)
        return false;
    for (const char *p = first; p != last; ++p) {
        const char c = *p;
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
    if (const auto why = refusal(path))
        throw DataFileError(*why);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw DataFileError(u"%1 could not be opened: %2"_s.arg(path, file->errorString()));
    // The file may have been replaced since it was looked at: what was opened counts.
    const qint64 size = file->size();
    if (file->isSequential())
        throw DataFileError(notAFile(path, u"something other than a regular file"_s));
    if (size > largestFile)
        throw DataFileError(tooLarge(path, size));
    if (size > 0) {
        if (const uchar *mapped = file->map(0, size)) {
            m_data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size));
            m_file = std::move(file);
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
    if (file->error() != QFileDevice::NoError)
        throw DataFileError(u"%1 could not be read: %2"_s.arg(path, file->errorString()));
    if (m_data.size() > largestFile)
        throw DataFileError(tooLarge(path, m_data.size()));
}

FieldReader::FieldReader(QByteArray contents, const QString &name) : m_data(std::move(contents)), m_name(name)
{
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
    if (field.isEmpty())
        return u"an empty field"_s;
    return u"\"%1\""_s.arg(field.toText());
}

QString FieldReader::notANumber(const Value &field)
{
    return u"should be a number, but the file holds %1"_s.arg(quoted(field));
}

void FieldReader::failAtEnd(const QString &what) const
{
    if (what.isEmpty())
        throw DataFileError(located(u"the file ends where more was expected"_s));
    throw DataFileError(located(u"the file ends where %1 was expected"_s.arg(what)));
}

bool FieldReader::atLineEnd() const
{
    return m_pos < m_data.size() && (m_data[m_pos] == '\n' || m_data[m_pos] == '\r');
}

void FieldReader::consumeLineEnd()
{
    if (m_pos >= m_data.size())
        return;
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
    bool plainAscii = true;
    for (qsizetype i = 0; i < length; ++i)
        if (static_cast<unsigned char>(begin[i]) >= 0x80) {
            plainAscii = false;
            break;
        }
    if (plainAscii)
        return QString::fromLatin1(begin, length);
    QString text = QString::fromUtf8(begin, length);
    // A file written in Latin-1 ("paté", "µg") still reads as its writer meant it.
    if (text.contains(QChar::ReplacementCharacter))
        return QString::fromLatin1(begin, length);
    return text;
}

Value FieldReader::readField(const QString &what)
{
    // Raw pointers: this loop reads every field of every data file.
    const char *const begin = m_data.constData();
    const char *const end = begin + m_data.size();
    const char *p = begin + m_pos;
    while (p != end && isBlank(*p))
        ++p;
    if (p == end) {
        m_pos = p - begin;
        failAtEnd(what);
    }

    const auto finishAt = [&](const char *q) {
        // q stands on the delimiter (or the end): step over it.
        if (q != end) {
            if (*q == ',') {
                ++q;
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
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };

    if (isLineEnd(*p)) {
        finishAt(p);
        return Value();
    }

    if (*p == '"') {
        const char *start = ++p;
        while (p != end && *p != '"') {
            if (*p == '\n')
                ++m_line;
            ++p;
        }
        const char *stop = p;
        if (p != end)
            ++p; // the closing quote
        // Whatever stands between the closing quote and the delimiter is dropped.
        while (p != end && *p != ',' && !isLineEnd(*p))
            ++p;
        finishAt(p);
        return Value(decode(start - begin, stop - begin));
    }

    const char *start = p;
    while (p != end && *p != ',' && !isLineEnd(*p))
        ++p;
    const char *stop = p;
    while (stop > start && isBlank(stop[-1]))
        --stop;
    finishAt(p);
    if (stop == start)
        return Value();
    if (const auto number = parseNumber(start, stop))
        return Value(*number);
    return Value(decode(start - begin, stop - begin));
}

double FieldReader::readNumber(const QString &what)
{
    const int line = m_line;
    const Value field = readField(what);
    if (field.isNumber())
        return field.toNumber();
    refuse(line, what.isEmpty() ? u"the field"_s : what, notANumber(field));
}

void FieldReader::skipFields(int n, const QString &what)
{
    for (int i = 0; i < n; ++i)
        readField(what);
}

QString FieldReader::readLine(const QString &what)
{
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
