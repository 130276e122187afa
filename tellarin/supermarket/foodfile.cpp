// SPDX-License-Identifier: GPL-3.0-or-later
#include "foodfile.h"

#include "tellarin/nutrients.h"

#include "common/text/numberformat.h"
#include "common/text/nutrientlimits.h"

#include <cmath>
#include <optional>
#include <vector>

namespace tellarin {

namespace {

using common::intFloor;
using common::NutrientUnit;
using common::Value;
using namespace Qt::StringLiterals;

enum class Content : unsigned char { Text, Number, Serving, Nutrient };

struct Field {
    int column;
    QString word;
    Content content;
    NutrientUnit unit = NutrientUnit::Gram;
};

// Field k (1-based) of a record: its column of the food table, its word and what it holds.
// Fields 7 and 8 are stored and never read, so they may hold anything. Fields 9 to 42 are
// the nutrients that the load does not compute, in the order of their columns.
const std::vector<Field> &fields()
{
    static const std::vector<Field> all = [] {
        std::vector<Field> result {
            {0, QString(), Content::Text},
            {col::number, u"number"_s, Content::Number},
            {col::name, u"name"_s, Content::Text},
            {col::shelf, u"shelf"_s, Content::Number},
            {col::servingtext, u"servingtext"_s, Content::Text},
            {col::avgserving, u"avgserving"_s, Content::Serving},
            {col::unit, u"unit"_s, Content::Text},
            {7, u"field 7"_s, Content::Text},
            {8, u"field 8"_s, Content::Text},
        };
        for (const Nutrient &nutrient : nutrients())
            if (!nutrient.derived)
                result.push_back(
                    {nutrient.column, QString::fromUtf16(nutrient.word), Content::Nutrient, boundsUnit(nutrient.unit)});
        return result;
    }();
    return all;
}

QString fieldDescription(int field, const QString &foodNumber)
{
    const QString &word = fields().at(std::size_t(field)).word;
    return u"field %1 (%2) of food %3"_s.arg(field).arg(word, foodNumber);
}

// The food number of a record as the file writes it, as a number where it reads as one.
QString foodNumberOf(const QStringList &written)
{
    const auto number = common::FieldReader::numberIn(Value(written.value(0)));
    return number ? Value(*number).toText() : written.value(0);
}

const common::RecordLayout &recordLayout()
{
    static const common::RecordLayout layout {
        int(fields().size()) - 1,
        [](int field) {
            switch (fields().at(std::size_t(field)).content) {
            case Content::Text:
                return common::FieldKind::Text;
            case Content::Number:
                return common::FieldKind::WholeNumber;
            case Content::Serving:
            case Content::Nutrient:
                break;
            }
            return common::FieldKind::Number;
        },
        [](int field, const QStringList &written) { return fieldDescription(field, foodNumberOf(written)); },
        [](const QStringList &written) { return u"the record of food %1"_s.arg(foodNumberOf(written)); },
    };
    return layout;
}

// A field that holds a number may also be empty (or a quoted blank); a quoted number counts as
// that number, and is stored as one. The line is the one the field was read from.
void checkNumber(const common::FieldReader &file, int line, Value &cell, int field, const QString &foodNumber)
{
    const Field &kind = fields().at(std::size_t(field));
    if (kind.content == Content::Text)
        return;
    if (common::FieldReader::holdsNothing(cell)) {
        cell = Value();
        return;
    }
    const auto number = common::FieldReader::numberIn(cell);
    std::optional<QString> problem;
    if (!number || !std::isfinite(*number))
        problem = common::FieldReader::notANumber(cell);
    else if (kind.content == Content::Serving)
        problem = common::servingProblem(*number);
    else if (kind.content == Content::Nutrient)
        problem = common::nutrientProblem(*number, kind.unit);
    if (problem && number && std::isfinite(*number))
        *problem += u", but the file holds "_s + file.lastFieldQuoted();
    if (problem)
        file.refuseInRecord(recordLayout(), line, fieldDescription(field, foodNumber), *problem);
    if (!cell.isNumber())
        cell = *number;
}

} // namespace

double kilojoules(double kcal)
{
    return intFloor(kcal * kjPerKcal);
}

EnergyShares energyShares(double protein, double fat, double carbohydrate, double alcohol)
{
    const double fromFat = kjPerGramFat * fat;
    const double fromProtein = kjPerGramProtein * protein;
    const double fromCarbohydrate = kjPerGramCarbohydrate * carbohydrate;
    const double fromAlcohol = kjPerGramAlcohol * alcohol;
    const double total = fromFat + fromProtein + fromCarbohydrate + fromAlcohol;
    if (!(total > 0))
        return {};
    EnergyShares shares;
    shares.fat = intFloor(1000 * (fromFat / total)) / 10;
    shares.protein = intFloor(1000 * (fromProtein / total)) / 10;
    shares.carbohydrate = intFloor(1000 * (fromCarbohydrate / total)) / 10;
    shares.alcohol = intFloor(1000 * (fromAlcohol / total)) / 10;
    return shares;
}

FattyAcidShares fattyAcidShares(double fat, double satfat, double monofat, double polyfat)
{
    FattyAcidShares shares;
    if (fat == 0 || satfat == -1)
        return shares;
    if (satfat > 0 && monofat == -1) {
        shares.saturated = intFloor(1000 * (satfat / fat)) / 10;
        return shares;
    }
    const double sum = satfat + monofat + polyfat;
    if (!(sum > 0))
        return shares;
    shares.saturated = intFloor(1000 * (satfat / sum)) / 10;
    shares.mono = intFloor(1000 * (monofat / sum)) / 10;
    shares.poly = intFloor(1000 * (polyfat / sum)) / 10;
    return shares;
}

void loadFoodFile(common::FieldReader &file, FoodTable &foods, CurrentFood &current, ColumnValues &nutval)
{
    constexpr double endRecord = -999;
    common::ValueTable &table = foods.foodtab;
    const std::vector<Field> &record = fields();
    Value foodno;
    int lastRow = -1;
    file.checkSeparator(int(record.size()) - 1);
    for (;;) {
        file.beginRecord();
        const int startLine = file.lineNumber();
        foodno = file.readField(u"a food number or the end record -999"_s);
        const auto number = common::FieldReader::numberIn(foodno);
        if (number == endRecord) {
            foodno = Value(endRecord);
            break;
        }
        if (!number || *number != intFloor(*number) || *number < 0 || *number > lastFoodNumber)
            file.refuse(startLine, u"the food number"_s,
                        u"should be a whole number from 0 to %1, but the file holds %2"_s.arg(lastFoodNumber)
                            .arg(file.lastFieldQuoted()));
        const int row = int(*number);
        // A number the reader kept as a text (quoted, or a blank of another kind beside it) is
        // stored as the number it reads as, so that the row's number is a number.
        foodno = Value(double(row));
        const QString foodNumber = foodno.toText();
        foods.foodcount = foodno;

        // The fields go straight into the row: every column 1..50 is written again, so a
        // repeated food number replaces the whole earlier record.
        table.at(row, col::number) = foodno;
        for (int field = 2; field < int(record.size()); ++field) {
            // Only the end of the file can stop a field; describe the field only then.
            if (file.atEnd())
                file.readField(fieldDescription(field, foodNumber));
            const int line = file.lineNumber();
            Value &cell = table.at(row, record[std::size_t(field)].column);
            cell = file.readField();
            checkNumber(file, line, cell, field, foodNumber);
        }
        file.endRecord(recordLayout());

        // The load computes with these; an empty one counts as 0.
        const auto value = [&](int column) { return table.at(row, column).numeric().value_or(0); };
        const double kcal = value(col::kcal);
        const double protein = value(col::protein);
        const double fat = value(col::fat);
        const double satfat = value(col::satfat);
        const double monofat = value(col::monofat);
        const double polyfat = value(col::polyfat);
        const double carbohydrate = value(col::carbohydrate);
        const double alcohol = value(col::alcohol);

        table.at(row, col::kj) = kilojoules(kcal);
        const EnergyShares energy = energyShares(protein, fat, carbohydrate, alcohol);
        table.at(row, col::pcenprot) = energy.protein;
        table.at(row, col::pcenfat) = energy.fat;
        table.at(row, col::pcencarb) = energy.carbohydrate;
        table.at(row, col::pcenalc) = energy.alcohol;
        const FattyAcidShares fatty = fattyAcidShares(fat, satfat, monofat, polyfat);
        table.at(row, col::pcsat) = fatty.saturated;
        table.at(row, col::pcmono) = fatty.mono;
        table.at(row, col::pcpoly) = fatty.poly;
        lastRow = row;
    }
    current.foodno = foodno;

    // The read buffer keeps the last record read: the current food and the working values.
    if (lastRow >= 0) {
        current.foodname = table.at(lastRow, col::name);
        current.servingdesc = table.at(lastRow, col::servingtext);
        current.foodamount = table.at(lastRow, col::avgserving);
        current.servingunit = table.at(lastRow, col::unit);
        for (int column = 7; column < col::count; ++column)
            nutval[std::size_t(column)] = table.at(lastRow, column);
    }
}

} // namespace tellarin
