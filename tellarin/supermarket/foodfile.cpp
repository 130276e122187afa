#include "foodfile.h"

#include "common/text/numberformat.h"

namespace tellarin {

namespace {

using common::intFloor;
using common::Value;

// Field k (1-based) of a record goes into this column of the food table.
constexpr std::array<int, 43> columnOfField{
    0,
    col::number, col::name, col::shelf, col::servingtext, col::avgserving, col::unit, 7, 8,
    col::kcal, col::protein, col::fat, col::satfat, col::monofat, col::polyfat, col::cholesterol,
    col::carbohydrate, col::fibre, col::sugars, col::alcohol, col::calcium, col::iron,
    col::magnesium, col::phosphorus, col::potassium, col::sodium, col::zinc, col::copper,
    col::manganese, col::selenium, col::vitamina, col::retinol, col::carotene, col::vitamine,
    col::vitamink, col::vitaminb1, col::vitaminb2, col::niacin, col::pantothenate,
    col::vitaminb6, col::folate, col::vitaminb12, col::vitaminc,
};

const char *const fieldWords[43] = {
    "", "number", "name", "shelf", "servingtext", "avgserving", "unit", "field 7", "field 8",
    "kcal", "protein", "fat", "satfat", "monofat", "polyfat", "cholesterol", "carbohydrate",
    "fibre", "sugars", "alcohol", "calcium", "iron", "magnesium", "phosphorus", "potassium",
    "sodium", "zinc", "copper", "manganese", "selenium", "vitamina", "retinol", "carotene",
    "vitamine", "vitamink", "vitaminb1", "vitaminb2", "niacin", "pantothenate", "vitaminb6",
    "folate", "vitaminb12", "vitaminc",
};

QString fieldDescription(int field, const Value &foodNumber)
{
    return QStringLiteral("field %1 (%2) of food %3")
        .arg(field)
        .arg(QString::fromLatin1(fieldWords[field]), foodNumber.toText());
}

// The load computes with this field: an empty one counts as 0, a text is a failure.
double computed(const common::FieldReader &file, const Value &value, int field, const Value &foodNumber)
{
    if (const auto number = value.numeric())
        return *number;
    if (value.isEmpty())
        return 0;
    throw common::DataFileError(file.located(QStringLiteral("%1 should be a number, but the file holds \"%2\"")
                                                 .arg(fieldDescription(field, foodNumber), value.toText())));
}

} // namespace

double kilojoules(double kcal)
{
    return intFloor(kcal * 4.186);
}

EnergyShares energyShares(double protein, double fat, double carbohydrate, double alcohol)
{
    const double total = 37 * fat + 17 * protein + 16 * carbohydrate + 29 * alcohol;
    if (!(total > 0))
        return {};
    EnergyShares shares;
    shares.fat = intFloor(1000 * (37 * fat / total)) / 10;
    shares.protein = intFloor(1000 * (17 * protein / total)) / 10;
    shares.carbohydrate = intFloor(1000 * (16 * carbohydrate / total)) / 10;
    shares.alcohol = intFloor(1000 * (29 * alcohol / total)) / 10;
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

void loadFoodFile(common::FieldReader &file, Shared &shared)
{
    constexpr double endRecord = -999;
    common::ValueTable &foods = shared.foodtab;
    Value foodno;
    int lastRow = -1;
    for (;;) {
        const int startLine = file.lineNumber();
        foodno = file.readField(QStringLiteral("a food number or the end record -999"));
        if (foodno.isNumber() && foodno.toNumber() == endRecord)
            break;
        shared.foodcount = foodno;

        const auto number = foodno.numeric();
        if (!number || *number != intFloor(*number) || *number < 0 || *number > 4000)
            throw common::DataFileError(
                QStringLiteral("%1, line %2: the food number should be a whole number from 0 to 4000, but the file holds \"%3\"")
                    .arg(file.name())
                    .arg(startLine)
                    .arg(foodno.toText()));
        const int row = int(*number);

        // The fields go straight into the row: every column 1..50 is written again, so a
        // repeated food number replaces the whole earlier record.
        foods.at(row, col::number) = foodno;
        for (int field = 2; field <= 42; ++field) {
            // Only the end of the file can stop a field; describe the field only then.
            if (file.atEnd())
                file.readField(fieldDescription(field, foodno));
            foods.at(row, columnOfField[std::size_t(field)]) = file.readField();
        }

        const auto value = [&](int column, int field) { return computed(file, foods.at(row, column), field, foodno); };
        const double kcal = value(col::kcal, 9);
        const double protein = value(col::protein, 10);
        const double fat = value(col::fat, 11);
        const double satfat = value(col::satfat, 12);
        const double monofat = value(col::monofat, 13);
        const double polyfat = value(col::polyfat, 14);
        const double carbohydrate = value(col::carbohydrate, 16);
        const double alcohol = value(col::alcohol, 19);

        foods.at(row, col::kj) = kilojoules(kcal);
        const EnergyShares energy = energyShares(protein, fat, carbohydrate, alcohol);
        foods.at(row, col::pcenprot) = energy.protein;
        foods.at(row, col::pcenfat) = energy.fat;
        foods.at(row, col::pcencarb) = energy.carbohydrate;
        foods.at(row, col::pcenalc) = energy.alcohol;
        const FattyAcidShares fatty = fattyAcidShares(fat, satfat, monofat, polyfat);
        foods.at(row, col::pcsat) = fatty.saturated;
        foods.at(row, col::pcmono) = fatty.mono;
        foods.at(row, col::pcpoly) = fatty.poly;
        lastRow = row;
    }
    shared.foodno = foodno;

    // The read buffer keeps the last record read: the current food and the working values.
    if (lastRow >= 0) {
        shared.foodname = foods.at(lastRow, col::name);
        shared.servingdesc = foods.at(lastRow, col::servingtext);
        shared.foodamount = foods.at(lastRow, col::avgserving);
        shared.servingunit = foods.at(lastRow, col::unit);
        shared.nutval[col::shelf] = foods.at(lastRow, col::shelf);
        for (int column = 7; column < col::count; ++column)
            shared.nutval[std::size_t(column)] = foods.at(lastRow, column);
    }
}

} // namespace tellarin
