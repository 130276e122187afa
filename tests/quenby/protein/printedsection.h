// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/mainwindow/printout.h"

#include "common/text/fieldreader.h"

#include "../../common/recordingprinter.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the printout copies a protein section, without any window.
namespace proteinfixture {

using namespace Qt::StringLiterals;

/// The saved sections as quenby's printout prints them with every section chosen.
inline QList<QStringList> printedPages(const QByteArray &results)
{
    common::FieldReader reader(results, u"foodout.txt"_s);
    fixture::RecordingPrinter printer;
    quenby::printSavedResults(reader, quenby::PrintChoice::all, u"Ann"_s, printer);
    printer.finish();
    return printer.pages();
}

/// The lines that the printout copies of a section: each at column 10.
inline QStringList atColumn10(const QStringList &lines)
{
    QStringList printed;
    for (const QString &line : lines)
        printed.append(QString(9, u' ') + line);
    return printed;
}

/// The printed lines of a copied protein quality section: its heading of the amino acid
/// table, wider than the printout's 84 columns, continues on the next line.
inline QStringList withAminoAcidHeadingBroken(QStringList printed)
{
    const qsizetype heading = printed.indexOf(
        u"         Essential amino acids expressed as percentage of requirement for complete utilisation of the "
        "protein"_s);
    if (heading >= 0) {
        printed[heading] = u"         Essential amino acids expressed as percentage of requirement for complete"_s;
        printed.insert(heading + 1, u"         utilisation of the protein"_s);
    }
    return printed;
}

} // namespace proteinfixture
