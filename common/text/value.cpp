// SPDX-License-Identifier: GPL-3.0-or-later
#include "value.h"

#include "numberformat.h"

#include <charconv>

namespace common {

// Value's reading and printing rest on numeric(): a number is returned as held, a text is read by
// readNumber, and toNumber turns "nothing" into 0. readNumber trims blanks, copies each allowed
// ASCII character into a char buffer and drops commas that follow some digit, then parseDecimal
// converts the buffer. For example, " 1,234 " becomes "1234" and reads as 1234, while ",5" or
// "12%" give nothing.
double Value::toNumber() const
{
    return numeric().value_or(0.0);
}

std::optional<double> Value::numeric() const
{
    switch (m_kind) {
    case Kind::Empty:
        return std::nullopt;
    case Kind::Number:
        return m_number;
    case Kind::Text:
        return readNumber(*m_text);
    }
    return std::nullopt;
}

QString Value::toText() const
{
    switch (m_kind) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        return shortestDecimal(m_number);
    case Kind::Text:
        return *m_text;
    }
    return {};
}

QString Value::printed() const
{
    // Only a number reads differently in a line; empty and text are as toText() gives them.
    return m_kind == Kind::Number ? printedNumber(m_number) : toText();
}

// Kinds must match first, so the number 1 and the text "1" are unequal even though both read as 1.
bool Value::operator==(const Value &other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Empty:
        return true;
    case Kind::Number:
        return m_number == other.m_number;
    case Kind::Text:
        return *m_text == *other.m_text;
    }
    return false;
}

std::optional<double> readNumber(QStringView text)
{
    text = text.trimmed();
    // At most 64 characters pass, each writing one byte, so the 65-byte buffer cannot overflow.
    if (text.isEmpty() || text.size() > 64)
        return std::nullopt;
    char buffer[65];
    int length = 0;
    bool digitSeen = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u',') {
            // Grouping commas only between digits, as a display mask writes them.
            if (!digitSeen)
                return std::nullopt;
            continue;
        }
        const bool allowed = (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'+' || u == u'e' || u == u'E';
        if (!allowed)
            return std::nullopt;
        if (u >= u'0' && u <= u'9')
            digitSeen = true;
        buffer[length++] = static_cast<char>(u);
    }
    return parseDecimal(buffer, buffer + length);
}

std::optional<double> parseDecimal(const char *first, const char *last)
{
    // std::from_chars takes no plus sign, so one is skipped here; "++1" still fails.
    if (first != last && *first == '+')
        ++first;
    double result = 0;
    const auto [end, error] = std::from_chars(first, last, result);
    // Requiring the whole range to be read rejects "1-2", which from_chars alone would read as 1.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return result;
}

} // namespace common
