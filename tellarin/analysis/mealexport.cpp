// SPDX-License-Identifier: GPL-3.0-or-later
#include "mealexport.h"

#include "mealtables.h"

#include "tellarin/nutrients.h"

#include "common/text/csvfield.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// The heading and units text of one descriptive column of the export.
struct FoodField {
    const char16_t *header;
    const char16_t *units;
};

// The heading and units of the four fields that describe a food; one field per column
// from kcal to vitaminc follows them.
constexpr FoodField foodFields[] = {{u"food", u"    "}, {u" ", u"       "}, {u" ", u" "}, {u" ", u" "}};

// Writes two lines whose fields match by position: four food fields, then one field per nutrient
// in nutrients() order.
void writeHeaderLines(common::TextOutput &file)
{
    QStringList headers;
    QStringList units;
    for (const FoodField &field : foodFields) {
        headers.append(QString::fromUtf16(field.header));
        units.append(QString::fromUtf16(field.units));
    }
    for (const Nutrient &nutrient : nutrients()) {
        headers.append(QString::fromUtf16(nutrient.header));
        // A nutrient with its own units text uses it as it is. Otherwise the units are indented by
        // unitsIndent blanks before the unit's text.
        units.append(nutrient.units ? QString::fromUtf16(nutrient.units)
                                    : QString(nutrient.unitsIndent, u' ') + unitText(nutrient.unit));
    }
    file.line(headers.join(u','));
    file.line(units.join(u','));
}

// A text goes through the spreadsheet's quoting; any other value is written as it is
// printed.
QString csvField(const common::Value &value)
{
    return value.isText() ? common::csvField(value.toText()) : value.printed();
}

void writeRow(common::TextOutput &file, const common::ValueTable &meal, int row)
{
    // Every field is followed by a comma, including the last one, so each row ends in a comma.
    for (int column : {col::name, col::servingtext, col::avgserving, col::unit})
        file.put(csvField(meal.at(row, column)), u",");
    for (int column = col::kcal; column <= col::vitaminc; ++column) {
        const common::Value &value = meal.at(row, column);
        // A negative value marks data that is not available and is written as " - ".
        if (value.toNumber() < 0)
            file.put(u" - ,");
        else
            file.put(csvField(value), u",");
    }
    file.endLine();
}

void writeTotals(common::TextOutput &file, const common::ValueTable &meal, int rows)
{
    const ColumnValues totals = mealTotals(meal, rows);
    // The totals row fills the four descriptive columns with "total" and three blank fields.
    file.put(u"total ,", u" ,", u" ,", u" ,");
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        file.put(totals[std::size_t(column)], u",");
    file.endLine();
}

} // namespace

// Every meal gets its header, units and totals lines, even an empty one; only the "meal k" title
// depends on the meal holding foods.
void writeMealExport(common::TextOutput &file, const Meals &meals)
{
    for (int meal = 1; meal <= numberOfMeals; ++meal) {
        const common::ValueTable &table = meals.mealtab[std::size_t(meal)];
        // mealRows clamps the count to 0..100, so no row past the table is read.
        const int rows = mealRows(meals, meal);
        if (meals.mealcount[std::size_t(meal)] > 0)
            file.line(u"meal %1"_s.arg(meal));
        writeHeaderLines(file);
        for (int row = 1; row <= rows; ++row)
            writeRow(file, table, row);
        writeTotals(file, table, rows);
        // A blank line separates meals; none follows the last one.
        if (meal < numberOfMeals)
            file.endLine();
    }
}

} // namespace tellarin
