// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordline.h"

#include "value.h"

#include <QRegularExpression>

#include <vector>

namespace common {

using namespace Qt::StringLiterals;

namespace {

enum class Shape : unsigned char { Whole, Fraction, Other };

// A whole number as a spreadsheet writes the part of a number before its decimal comma.
bool isWholePart(const WrittenField &field)
{
    static const QRegularExpression whole(u"^-?(0|[1-9][0-9]*)$"_s);
    return !field.quoted && whole.match(field.text).hasMatch();
}

// The digits after a decimal comma: a spreadsheet writes no trailing zero there.
bool isFractionPart(const WrittenField &field)
{
    static const QRegularExpression fraction(u"^[0-9]*[1-9]$"_s);
    return !field.quoted && fraction.match(field.text).hasMatch();
}

Shape shapeOf(const WrittenField &field)
{
    if (isWholePart(field))
        return Shape::Whole;
    if (!field.quoted && !field.text.contains(u',') && readNumber(field.text))
        return Shape::Fraction;
    return Shape::Other;
}

// Whether a written field may stand in a field of this kind.
bool fits(const WrittenField &field, FieldKind kind)
{
    if (kind == FieldKind::Text || field.text.trimmed().isEmpty())
        return true;
    return !field.text.contains(u',') && readNumber(field.text).has_value();
}

} // namespace

std::optional<DecimalComma> findDecimalComma(const QList<WrittenField> &line, int fields,
                                             const std::function<FieldKind(int field)> &kindOf,
                                             const QList<QList<WrittenField>> &references)
{
    const int written = int(line.size());
    if (written <= fields)
        return std::nullopt;
    // How like the reference lines field k is written in the shape given.
    const auto likeness = [&](int k, Shape shape) {
        int score = 0;
        for (const QList<WrittenField> &reference : references)
            if (reference.size() == fields && shapeOf(reference[k - 1]) == shape)
                ++score;
        return score;
    };

    // best[i][k]: the best score of a reading of the first i written fields as the first k
    // fields of the record; firstSplit[i][k] the field of its first decimal comma (0: none).
    constexpr int unreachable = -1;
    std::vector<std::vector<int>> best(std::size_t(written + 1),
                                       std::vector<int>(std::size_t(fields + 1), unreachable));
    std::vector<std::vector<int>> firstSplit(std::size_t(written + 1), std::vector<int>(std::size_t(fields + 1), 0));
    best[0][0] = 0;
    const auto offer = [&](int i, int k, int score, int split) {
        int &held = best[std::size_t(i)][std::size_t(k)];
        int &heldSplit = firstSplit[std::size_t(i)][std::size_t(k)];
        // Ties go to the reading whose first decimal comma comes first.
        const bool earlier = split != 0 && (heldSplit == 0 || split < heldSplit);
        if (score > held || (score == held && earlier)) {
            held = score;
            heldSplit = split;
        }
    };
    for (int i = 0; i < written; ++i)
        for (int k = 0; k < fields; ++k) {
            const int score = best[std::size_t(i)][std::size_t(k)];
            if (score == unreachable)
                continue;
            const int split = firstSplit[std::size_t(i)][std::size_t(k)];
            const FieldKind kind = kindOf(k + 1);
            if (fits(line[i], kind))
                offer(i + 1, k + 1, score + likeness(k + 1, shapeOf(line[i])), split);
            if (kind == FieldKind::Number && i + 1 < written && isWholePart(line[i]) && isFractionPart(line[i + 1]))
                offer(i + 2, k + 1, score + likeness(k + 1, Shape::Fraction), split != 0 ? split : k + 1);
        }

    // The first decimal comma of the best reading, found again by its field.
    const int field = firstSplit[std::size_t(written)][std::size_t(fields)];
    if (best[std::size_t(written)][std::size_t(fields)] == unreachable || field == 0)
        return std::nullopt;
    // Before the first decimal comma every written field stands in its own field.
    return DecimalComma {field, line[field - 1].text, line[field].text};
}

} // namespace common
