// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <map>

// Food files written by the tests, without any window.
namespace fixture {

using Qt::StringLiterals::operator""_s;

/// One record of the food file, with every nutrient 0 unless set by column.
struct Food {
    int number = 1;
    QString name = u"Apple, raw"_s;
    int shelf = 1;
    QString servingtext = u"1 medium"_s;
    double avgserving = 150;
    QString unit = u"g"_s;
    std::map<int, QString> nutrients; // by food table column, as written in the file
};

/// The 42 fields of the record, as one line.
inline QByteArray record(const Food &food)
{
    using namespace tellarin;
    // Fields 9..42 in file order, by the column each goes to.
    static const int columns[] = {
        col::kcal,        col::protein,      col::fat,        col::satfat,    col::monofat, col::polyfat,
        col::cholesterol, col::carbohydrate, col::fibre,      col::sugars,    col::alcohol, col::calcium,
        col::iron,        col::magnesium,    col::phosphorus, col::potassium, col::sodium,  col::zinc,
        col::copper,      col::manganese,    col::selenium,   col::vitamina,  col::retinol, col::carotene,
        col::vitamine,    col::vitamink,     col::vitaminb1,  col::vitaminb2, col::niacin,  col::pantothenate,
        col::vitaminb6,   col::folate,       col::vitaminb12, col::vitaminc};
    QStringList fields {QString::number(food.number),
                        u'"' + food.name + u'"',
                        QString::number(food.shelf),
                        u'"' + food.servingtext + u'"',
                        QString::number(food.avgserving),
                        u'"' + food.unit + u'"',
                        u"0"_s,
                        u"0"_s};
    for (int column : columns) {
        const auto found = food.nutrients.find(column);
        fields.append(found == food.nutrients.end() ? u"0"_s : found->second);
    }
    return fields.join(u',').toUtf8() + '\n';
}

inline QByteArray endRecord()
{
    return QByteArray("-999\n");
}

/// A food file of these records, with its end record unless told otherwise.
inline QByteArray foodFile(std::initializer_list<Food> foods, bool withEnd = true)
{
    QByteArray contents;
    for (const Food &food : foods)
        contents += record(food);
    if (withEnd)
        contents += endRecord();
    return contents;
}

} // namespace fixture
