// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodymass.h"

#include "common/text/numberformat.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

struct AgeRow {
    int from; // the first age of the row; the row runs to the next one
    BmiBounds bounds;
};

constexpr std::array<AgeRow, 17> rows {{
    {4, {15, 16}},
    {7, {15, 17}},
    {8, {15, 18}},
    {9, {15, 19}},
    {10, {15, 20}},
    {11, {15, 21}},
    {12, {16, 22}},
    {13, {16, 23}},
    {14, {17, 23}},
    {15, {18, 24}},
    {16, {18, 25}},
    {17, {19, 25}},
    {18, {20, 25}},
    {35, {21, 26}},
    {45, {22, 27}},
    {55, {23, 28}},
    {65, {24, 29}},
}};

} // namespace

std::optional<BmiBounds> bmirange(int age)
{
    std::optional<BmiBounds> found;
    for (const AgeRow &row : rows)
        if (age >= row.from)
            found = row.bounds;
    return found;
}

std::optional<double> bodyMassIndex(double weightKg, int heightCm)
{
    if (heightCm == 0)
        return std::nullopt;
    const double metres = heightCm / 100.0;
    return weightKg / (metres * metres);
}

QString bmiText(std::optional<double> bmi)
{
    if (!bmi)
        return u"-"_s;
    return common::formatMask(*bmi, u"#0.0");
}

int weightAtBmi(int heightCm, int bmi)
{
    // In whole numbers: in floating point 1.4 m squared times 25 falls just short of 49.
    return int(static_cast<long long>(heightCm) * heightCm * bmi / 10000);
}

} // namespace quenby
