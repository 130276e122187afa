// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace common {

/// A cell or variable that holds nothing, a number or a text.
/// Arithmetic and comparisons use the number that a text holds.
class Value {
public:
    Value() = default;
    Value(double number) : m_kind(Kind::Number), m_number(number) {}
    Value(int number) : m_kind(Kind::Number), m_number(number) {}
    Value(const QString &text) : m_kind(Kind::Text), m_text(new QString(text)) {}
    Value(QString &&text) : m_kind(Kind::Text), m_text(new QString(std::move(text))) {}

    Value(const Value &other) : m_kind(other.m_kind)
    {
        if (m_kind == Kind::Text)
            m_text = new QString(*other.m_text);
        else
            m_number = other.m_number;
    }
    Value(Value &&other) noexcept : m_kind(other.m_kind)
    {
        if (m_kind == Kind::Text)
            m_text = other.m_text;
        else
            m_number = other.m_number;
        other.m_kind = Kind::Empty;
    }
    Value &operator=(const Value &other)
    {
        if (this != &other)
            *this = Value(other);
        return *this;
    }
    Value &operator=(Value &&other) noexcept
    {
        if (this != &other) {
            release();
            m_kind = other.m_kind;
            if (m_kind == Kind::Text)
                m_text = other.m_text;
            else
                m_number = other.m_number;
            other.m_kind = Kind::Empty;
        }
        return *this;
    }
    ~Value() { release(); }

    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }

    /// The number held, or the number a text reads as; empty and non-numeric texts give 0.
    double toNumber() const;
    /// The number held or read from the text, nothing when there is none.
    std::optional<double> numeric() const;
    /// The text held; a number in its shortest form; empty gives "".
    QString toText() const;
    /// As printed into a line: a number printed as a number, a text unchanged, empty as nothing.
    QString printed() const;

    bool operator==(const Value &other) const;

private:
    void release()
    {
        if (m_kind == Kind::Text)
            delete m_text;
        m_kind = Kind::Empty;
    }

    enum class Kind : unsigned char { Empty, Number, Text };

    // Kept small: the food tables hold tens of thousands of cells.
    Kind m_kind = Kind::Empty;
    union {
        double m_number = 0;
        QString *m_text;
    };
};

/// Reads a text as a number: blanks around it and thousands separators are allowed
/// ("1,234" reads as 1234); anything else that is not a plain decimal number gives nothing.
std::optional<double> readNumber(QStringView text);

/// The characters first..last as a plain decimal number, a leading plus sign allowed;
/// nothing when they are not one number to the last character.
std::optional<double> parseDecimal(const char *first, const char *last);

} // namespace common
