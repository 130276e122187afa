// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/protein/aminoacidscore.h"
#include "quenby/shared.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A small amino acid table for the protein quality tests: the requirement pattern and 30
// foods, each given by its name, serving, protein per 100 g and nine amino acids.
namespace aminoacidtable {

using Qt::StringLiterals::operator""_s;

struct Record {
    QString name;
    double serving = 100;
    double protein = 10;
    QList<double> aminoAcids;
};

inline const QStringList &names()
{
    static const QStringList list {u"Isoleucine"_s, u"Leucine"_s,    u"Lysine"_s, u"Met+Cys"_s,  u"Phe+Tyr"_s,
                                   u"Threonine"_s,  u"Tryptophan"_s, u"Valine"_s, u"Histidine"_s};
    return list;
}

/// The requirement: 20 of the first amino acid, 10 of every other.
inline Record requirement()
{
    return {u"requirement pattern"_s, 0, 0, {20, 10, 10, 10, 10, 10, 10, 10, 10}};
}

/// Food n unless a test says otherwise: twice the requirement of everything.
inline Record plainFood(int n)
{
    return {u"food %1"_s.arg(n), 100, 10, {40, 20, 20, 20, 20, 20, 20, 20, 20}};
}

/// Food 1 limited by the first amino acid (ties with the second and fourth come later):
/// 5 g protein in its serving of 50 g.
inline Record foodOne()
{
    return {u"food one"_s, 50, 10, {10, 5, 15, 5, 20, 10, 10, 10, 10}};
}

/// Food 2 limited by lysine: 15 g protein in 100 g.
inline Record foodTwo()
{
    return {u"food two"_s, 100, 15, {40, 20, 5, 20, 20, 20, 20, 20, 20}};
}

/// The 31 records: the requirement and foods 1 to 30, foods 1 and 2 as above, the rest
/// plain unless replaced.
inline QList<Record> records(const QList<std::pair<int, Record>> &replaced = {})
{
    QList<Record> all {requirement(), foodOne(), foodTwo()};
    for (int n = 3; n <= 30; ++n)
        all.append(plainFood(n));
    for (const auto &[n, record] : replaced)
        all[n] = record;
    return all;
}

inline void fill(quenby::Shared &shared, const QList<Record> &all = records())
{
    for (int k = 1; k <= 9; ++k)
        shared.aaname[std::size_t(k)] = names()[k - 1];
    for (int row = 0; row < all.size(); ++row) {
        const Record &r = all[row];
        shared.aafoodname[std::size_t(row)] = r.name;
        shared.aatable.at(row, 1) = r.serving;
        shared.aatable.at(row, 2) = r.protein;
        for (int k = 1; k <= 9; ++k)
            shared.aatable.at(row, k + 2) = r.aminoAcids[k - 1];
    }
}

/// The same records as aacomp.csv.
inline QByteArray file(const QList<Record> &all = records())
{
    QByteArray contents = "\"food\",\"serving\",\"protein\"";
    for (const QString &name : names())
        contents += ",\"" + name.toUtf8() + '"';
    contents += '\n';
    for (const Record &r : all) {
        QStringList fields {u'"' + r.name + u'"', QString::number(r.serving), QString::number(r.protein)};
        for (double a : r.aminoAcids)
            fields.append(QString::number(a));
        contents += fields.join(u',').toUtf8() + '\n';
    }
    return contents;
}

/// The table with the foods replaced, its requirement copied into scoretable row 0.
inline void prepare(quenby::Shared &shared, const QList<std::pair<int, Record>> &replaced = {})
{
    fill(shared, records(replaced));
    quenby::aminoacids::copyRequirement(shared);
}

/// The ratio of amino acid k (1..9) in scoretable row.
inline double ratioOf(const quenby::Shared &shared, int row, int k)
{
    return std::as_const(shared.proteinquality.scoretable).at(row, k + 2).toNumber();
}

} // namespace aminoacidtable
