#include "mealexport.h"

#include "mealtables.h"

#include "common/text/csvfield.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

struct Field {
    const char16_t *header;
    const char16_t *units;
};

// Fields 5..46 are the meal table's columns kcal..vitaminc in order. Vitamin K is held
// in µg: its Daily Value of 80 is 80 µg.
const Field fields[46] = {
    {u"food", u"    "},
    {u" ", u"       "},
    {u" ", u" "},
    {u" ", u" "},
    {u"kcal", u"   "},
    {u"kJ", u"  "},
    {u"protein", u"       g"},
    {u"protein", u"% en"},
    {u"fat", u"  g"},
    {u"fat", u"% en"},
    {u"sat", u"   g"},
    {u"mono", u"   g"},
    {u"poly", u"   g"},
    {u"sat", u"% fat"},
    {u"mono", u"% fat"},
    {u"poly", u"%fat"},
    {u"cholest", u"     mg"},
    {u"carb", u"   g"},
    {u"carb", u"% en"},
    {u"fibre", u"     g"},
    {u"sugars", u"    g"},
    {u"alcohol", u"      g"},
    {u"alcohol", u"% en"},
    {u"Ca", u"mg"},
    {u"Fe", u"mg"},
    {u"Mg", u"mg"},
    {u"P", u"mg"},
    {u"K", u"mg"},
    {u"Na", u"mg"},
    {u"Zn", u"mg"},
    {u"Cu", u"mg"},
    {u"Mn", u"mg"},
    {u"Se", u"\u00b5g"},
    {u"Vit A", u"   \u00b5g"},
    {u"retinol", u"      \u00b5g"},
    {u"carotene", u"     \u00b5g"},
    {u"vit E", u"   mg"},
    {u"vit K", u"   \u00b5g"},
    {u"vit B1", u"    mg"},
    {u"vit B2", u"    mg"},
    {u"niacin", u"    mg"},
    {u"panto", u"   mg"},
    {u"vit B6", u"    mg"},
    {u"folate", u"    \u00b5g"},
    {u"vit B12", u"     \u00b5g"},
    {u"vit C", u"    mg"},
};

void writeJoined(common::TextOutput &file, const char16_t *Field::*part)
{
    QStringList texts;
    for (const Field &field : fields)
        texts.append(QString::fromUtf16(field.*part));
    file.line(texts.join(u','));
}

// A text goes through the spreadsheet's quoting; any other value is written as it is
// printed.
QString csvField(const common::Value &value)
{
    return value.isText() ? common::csvField(value.toText()) : value.printed();
}

void writeRow(common::TextOutput &file, const common::ValueTable &meal, int row)
{
    for (int column : {col::name, col::servingtext, col::avgserving, col::unit})
        file.put(csvField(meal.at(row, column)), u",");
    for (int column = col::kcal; column <= col::vitaminc; ++column) {
        const common::Value &value = meal.at(row, column);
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
    file.put(u"total ,", u" ,", u" ,", u" ,");
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        file.put(totals[std::size_t(column)], u",");
    file.endLine();
}

} // namespace

void writeMealExport(common::TextOutput &file, const Shared &shared)
{
    for (int meal = 1; meal <= 4; ++meal) {
        const common::ValueTable &table = shared.mealtab[std::size_t(meal)];
        const int rows = mealRows(shared, meal);
        if (shared.mealcount[std::size_t(meal)] > 0)
            file.line(u"meal %1"_s.arg(meal));
        writeJoined(file, &Field::header);
        writeJoined(file, &Field::units);
        for (int row = 1; row <= rows; ++row)
            writeRow(file, table, row);
        writeTotals(file, table, rows);
        if (meal < 4)
            file.endLine();
    }
}

} // namespace tellarin
