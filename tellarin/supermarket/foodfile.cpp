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
    ColumnValues buffer;
    Value foodno;
    for (;;) {
        const int startLine = file.lineNumber();
        foodno = file.readField(QStringLiteral("a food number or the end record -999"));
        if (foodno.isNumber() && foodno.toNumber() == endRecord)
            break;
        shared.foodcount = foodno;
        buffer[col::number] = foodno;
        for (int field = 2; field <= 42; ++field) {
            // Only the end of the file can stop a field; describe the field only then.
            if (file.atEnd())
                file.readField(fieldDescription(field, foodno));
            buffer[std::size_t(columnOfField[field])] = file.readField();
        }

        const auto number = foodno.numeric();
        if (!number || *number != intFloor(*number) || *number < 0 || *number > 4000)
            throw common::DataFileError(
                QStringLiteral("%1, line %2: the food number should be a whole number from 0 to 4000, but the file holds \"%3\"")
                    .arg(file.name())
                    .arg(startLine)
                    .arg(foodno.toText()));
        const int row = int(*number);

        const double kcal = computed(file, buffer[col::kcal], 9, foodno);
        const double protein = computed(file, buffer[col::protein], 10, foodno);
        const double fat = computed(file, buffer[col::fat], 11, foodno);
        const double satfat = computed(file, buffer[col::satfat], 12, foodno);
        const double monofat = computed(file, buffer[col::monofat], 13, foodno);
        const double polyfat = computed(file, buffer[col::polyfat], 14, foodno);
        const double carbohydrate = computed(file, buffer[col::carbohydrate], 16, foodno);
        const double alcohol = computed(file, buffer[col::alcohol], 19, foodno);

        buffer[col::kj] = kilojoules(kcal);
        const EnergyShares energy = energyShares(protein, fat, carbohydrate, alcohol);
        buffer[col::pcenprot] = energy.protein;
        buffer[col::pcenfat] = energy.fat;
        buffer[col::pcencarb] = energy.carbohydrate;
        buffer[col::pcenalc] = energy.alcohol;
        const FattyAcidShares fatty = fattyAcidShares(fat, satfat, monofat, polyfat);
        buffer[col::pcsat] = fatty.saturated;
        buffer[col::pcmono] = fatty.mono;
        buffer[col::pcpoly] = fatty.poly;

        for (int column = 1; column < col::count; ++column)
            shared.foodtab.at(row, column) = buffer[std::size_t(column)];

        // The read buffer: the current food and the working values.
        shared.foodname = buffer[col::name];
        shared.servingdesc = buffer[col::servingtext];
        shared.foodamount = buffer[col::avgserving];
        shared.servingunit = buffer[col::unit];
        shared.nutval[col::shelf] = buffer[col::shelf];
        for (int column = 7; column < col::count; ++column)
            shared.nutval[std::size_t(column)] = buffer[std::size_t(column)];
    }
    shared.foodno = foodno;
}

} // namespace tellarin
