// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../quenbydata.h"

#include "quenby/analysis/foodsection.h"
#include "quenby/analysis/nutrientvalues.h"
#include "quenby/mainwindow/dataload.h"
#include "quenby/shared.h"

#include "common/text/textoutput.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

// Foods, reference values and meals of the analysis tests, without any window.
namespace analysisfixture {

using namespace Qt::StringLiterals;

/// A line built from texts placed at 1-based columns, padded with blanks: the way the
/// expected lines of the screens and sections are written down here.
struct At {
    int column;
    QString text;
};

inline QString placed(std::initializer_list<At> items)
{
    QString line;
    for (const At &item : items) {
        if (line.size() < item.column - 1)
            line += QString(item.column - 1 - line.size(), u' ');
        line += item.text;
    }
    return line;
}

/// The food-labelling reference intakes used by the tests, by refint column.
inline const std::map<int, double> &labellingReference()
{
    static const std::map<int, double> values {
        {1, 50}, {2, 800}, {3, 5},   {4, 10},    {5, 1.4},  {6, 1.6}, {7, 18},
        {8, 2},  {9, 200}, {10, 60}, {11, 2400}, {12, 800}, {13, 14}, {14, 150},
    };
    return values;
}

/// A man of 25 to 50 years, group 10, has references that tell their group apart.
inline double groupReference(int group, int column)
{
    if (group == quenby::labelgroup)
        return labellingReference().at(column);
    return labellingReference().at(column) * (1 + group / 10.0);
}

/// rdatab.csv with the references above in every block; `zero` lists columns whose
/// food-labelling reference is 0.
inline QByteArray referenceFile(std::initializer_list<int> zero = {})
{
    QByteArray contents = "\"group\"" + QByteArray(",\"nutrient\"").repeated(14) + '\n';
    for (int block = 1; block <= 3; ++block)
        for (int group = 1; group <= 19; ++group) {
            QStringList fields {u"\"group %1\""_s.arg(group)};
            for (int column = 1; column <= 14; ++column) {
                const bool zeroed =
                    group == quenby::labelgroup && std::find(zero.begin(), zero.end(), column) != zero.end();
                fields.append(QString::number(zeroed ? 0 : groupReference(group, column)));
            }
            contents += fields.join(u',').toUtf8() + '\n';
        }
    return contents;
}

/// The working values of a portion with these grams of the energy-giving nutrients and
/// these fatty acids (saturated, mono- and polyunsaturated), and the values derived from them.
inline std::unique_ptr<quenby::Shared> derivedPortion(double protein, double carbohydrate, double fat, double alcohol,
                                                      std::array<double, 3> acids)
{
    using namespace quenby;
    auto state = std::make_unique<Shared>();
    Shared &shared = *state;
    shared.refgroup = labelgroup;
    shared.nutval[col::protein] = protein;
    shared.nutval[col::carbohydrate] = carbohydrate;
    shared.nutval[col::fat] = fat;
    shared.nutval[col::alcohol] = alcohol;
    shared.nutval[col::satfat] = acids[0];
    shared.nutval[col::monofat] = acids[1];
    shared.nutval[col::polyfat] = acids[2];
    derivenutval(shared, shared.refint, shared.refgroup);
    return state;
}

/// A food with the given values per 100 g by column; every other nutrient is 0.
inline fixture::Food foodWith(int number, const QString &name, const std::map<int, double> &values)
{
    fixture::Food f = fixture::food(number, name);
    for (const auto &[column, value] : values)
        f.fields[column] = QString::number(value, 'g', 15);
    return f;
}

using Values = std::map<int, double>;

/// A food of every kind of value, per 100 g: energy, all three fatty acids, alcohol and
/// every vitamin and mineral; with changes.
inline Values richFood(const Values &changes = {})
{
    using namespace quenby;
    Values values {{col::kcal, 52.9},      {col::kj, 221.3},       {col::protein, 10},     {col::carbohydrate, 20},
                   {col::starch, 12.04},   {col::sugars, 7.96},    {col::fat, 5},          {col::satfat, 2},
                   {col::monofat, 1.5},    {col::polyfat, 0.5},    {col::cholesterol, 31}, {col::fibre, 2.1},
                   {col::nsp, 1.6},        {col::vitamina, 120},   {col::carotene, 340},   {col::vitamind, 0.4},
                   {col::vitamine, 1.3},   {col::vitaminb1, 0.12}, {col::vitaminb2, 0.2},  {col::niacin, 0.84},
                   {col::vitaminb6, 0.33}, {col::folate, 24.2},    {col::vitaminc, 30},    {col::sodium, 267},
                   {col::calcium, 120},    {col::iron, 1.9},       {col::iodine, 12},      {col::alcohol, 4}};
    for (const auto &[column, value] : changes)
        values[column] = value;
    return values;
}

/// The record of a food with the values of richFood(), a serving of 150 g "1 portion".
inline fixture::Food richFoodRecord(int number = 42, const QString &name = u"Rich food"_s, const Values &changes = {})
{
    fixture::Food f = foodWith(number, name, richFood(changes));
    f.servingtext = u"1 portion"_s;
    f.avgserving = 150;
    return f;
}

/// The program-wide state after a data load, without windows: foods are analysed and
/// added to meals as the food analysis does it.
class Meals {
public:
    Meals() : state(std::make_unique<quenby::Shared>())
    {
        using namespace quenby;
        for (int group = 1; group <= populationGroups; ++group)
            for (int column = 1; column < refcol::count; ++column)
                shared().refint.at(group, column) = groupReference(group, column);
        clearMealTotals(shared());
    }

    quenby::Shared &shared() { return *state; }

    /// Analyses the amount of a food of these values, as food 42, and adds it to the meal.
    void add(const Values &per100g, double amount, int meal, const QString &name = u"Rich food"_s)
    {
        using namespace quenby;
        Shared &s = shared();
        for (int column = col::kcal; column <= col::alcohol; ++column)
            s.foodtab.at(42, column) = common::Value();
        for (const auto &[column, value] : per100g)
            s.foodtab.at(42, column) = value;
        s.foodno = 42;
        s.foodname = name;
        s.servingunit = u"g"_s;
        s.foodamount = amount;
        analyseFood(s);
        s.mealno = meal;
        addToMeal(s, s);
    }

    QStringList section()
    {
        common::LineBuffer out;
        quenby::writeFoodSection(out, shared());
        return out.lines();
    }
    QString exportRow()
    {
        common::LineBuffer out;
        quenby::writeExportRow(out, shared());
        return out.lines().join(u'\n');
    }
    double total(int meal, int column) { return std::as_const(shared().mealtot).at(meal, column).toNumber(); }

private:
    std::unique_ptr<quenby::Shared> state;
};

} // namespace analysisfixture
