// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace common {

/// What a field of a data file's record holds.
enum class FieldKind : unsigned char { Text, WholeNumber, Number };

/// A field as the file writes it: what stands between its quotes, or its text without the
/// blanks around it.
struct WrittenField {
    QString text;
    bool quoted = false;
};

/// A number written with a decimal comma on a line of more fields than its record has,
/// which reads as two fields there: the field of the record it belongs in (from 1) and the
/// written fields of its whole and its fraction.
struct DecimalComma {
    int field = 0;
    QString whole;
    QString fraction;
};

/// The first number written with a decimal comma on the line, when the line's extra fields
/// are all explained by such numbers. Only unquoted digits can be one (a whole number
/// followed by digits without a trailing zero, as a spreadsheet writes a number), and only
/// where the record has a number with a fraction. Where the line allows more than one
/// reading, the one whose fields are written most like those of the reference lines (the
/// records beside it: whole numbers where they have whole numbers, fractions where
/// fractions) wins, and then the one whose first such number comes first.
std::optional<DecimalComma> findDecimalComma(const QList<WrittenField> &line, int fields,
                                             const std::function<FieldKind(int field)> &kindOf,
                                             const QList<QList<WrittenField>> &references);

} // namespace common
