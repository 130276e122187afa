// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/columns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// Data files written by the tests, without any window.
namespace fixture {

using Qt::StringLiterals::operator""_s;

/// One record of a composition file; every other field is 0 unless set by column.
struct Food {
    int number = 1;
    QString name = u"Apple, raw"_s;
    int shelf1 = 1;
    int shelf2 = 0;
    int shelf3 = 0;
    QString servingtext = u"1 medium"_s;
    QString unit = u"g"_s;
    double avgserving = 100;
    std::map<int, QString> fields; // by column, as written in the file
};

inline Food food(int number, const QString &name = {})
{
    Food f;
    f.number = number;
    f.name = name.isEmpty() ? u"food %1"_s.arg(number) : name;
    return f;
}

/// The fields of the record, one per column from col::number on, as one line.
inline QByteArray record(const Food &food)
{
    QStringList fields {QString::number(food.number), QString::number(food.shelf1),    QString::number(food.shelf2),
                        QString::number(food.shelf3), u'"' + food.name + u'"',         u'"' + food.servingtext + u'"',
                        u'"' + food.unit + u'"',      QString::number(food.avgserving)};
    for (int column = 9; column < quenby::col::count; ++column) {
        const auto found = food.fields.find(column);
        fields.append(found == food.fields.end() ? u"0"_s : found->second);
    }
    return fields.join(u',').toUtf8() + '\n';
}

inline QByteArray heading()
{
    QStringList fields {u"0"_s};
    for (int column = 2; column < quenby::col::count; ++column)
        fields.append(u"\"heading %1\""_s.arg(column));
    return fields.join(u',').toUtf8() + '\n';
}

inline QByteArray endRecord()
{
    return QByteArray("9000") + QByteArray(",0").repeated(quenby::col::count - 2) + '\n';
}

inline QByteArray compositionFile(const std::vector<Food> &foods, bool withEnd = true)
{
    QByteArray contents = heading();
    for (const Food &f : foods)
        contents += record(f);
    if (withEnd)
        contents += endRecord();
    return contents;
}

/// The value that the reference file holds for a block, population group and column.
inline double referenceValue(int block, int group, int column)
{
    return block * 10000 + group * 100 + column;
}

/// A heading and three blocks of 19 groups, each value telling where it stands.
inline QByteArray referenceFile(int blocks = 3)
{
    QByteArray contents = "\"group\"" + QByteArray(",\"nutrient\"").repeated(14) + '\n';
    for (int block = 1; block <= blocks; ++block)
        for (int group = 1; group <= 19; ++group) {
            QStringList fields {u"\"block %1 group %2, label\""_s.arg(block).arg(group)};
            for (int column = 1; column <= 14; ++column)
                fields.append(QString::number(referenceValue(block, group, column)));
            contents += fields.join(u',').toUtf8() + '\n';
        }
    return contents;
}

/// The value that the amino acid file holds for a record and column.
inline double aminoAcidValue(int row, int column)
{
    return row * 100 + column + 0.5;
}

inline QByteArray aminoAcidFile(int records = 31)
{
    QByteArray contents = "\"food\",\"serving\",\"protein\"";
    for (int k = 1; k <= 9; ++k)
        contents += ",\"amino acid " + QByteArray::number(k) + '"';
    contents += '\n';
    for (int row = 0; row < records; ++row) {
        QStringList fields {u"\"record %1\""_s.arg(row)};
        for (int column = 1; column <= 11; ++column)
            fields.append(QString::number(aminoAcidValue(row, column)));
        contents += fields.join(u',').toUtf8() + '\n';
    }
    return contents;
}

} // namespace fixture
