#include "fieldreader.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>

namespace common {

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
    if (*first == '+')
        ++first;
    double result = 0;
    const auto [end, error] = std::from_chars(first, last, result);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return result;
}

} // namespace

FieldReader::FieldReader(const QString &path) : m_name(QFileInfo(path).fileName())
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw DataFileError(QStringLiteral("%1 could not be opened: %2").arg(path, file->errorString()));
    const qint64 size = file->size();
    if (size > 0 && file->isSequential() == false) {
        if (const uchar *mapped = file->map(0, size)) {
            m_data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size));
            m_file = std::move(file);
            return;
        }
    }
    m_data = file->readAll();
    if (file->error() != QFileDevice::NoError)
        throw DataFileError(QStringLiteral("%1 could not be read: %2").arg(path, file->errorString()));
}

FieldReader::FieldReader(QByteArray contents, const QString &name)
    : m_data(std::move(contents)), m_name(name)
{
}

QString FieldReader::located(const QString &text) const
{
    return QStringLiteral("%1, line %2: %3").arg(m_name).arg(m_line).arg(text);
}

void FieldReader::failAtEnd(const QString &what) const
{
    if (what.isEmpty())
        throw DataFileError(located(QStringLiteral("the file ends where more was expected")));
    throw DataFileError(located(QStringLiteral("the file ends where %1 was expected").arg(what)));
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
    const QString found = field.isEmpty() ? QStringLiteral("an empty field")
                                          : QStringLiteral("\"%1\"").arg(field.toText());
    throw DataFileError(QStringLiteral("%1, line %2: %3 should be a number, but the file holds %4")
                            .arg(m_name)
                            .arg(line)
                            .arg(what.isEmpty() ? QStringLiteral("the field") : what, found));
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
