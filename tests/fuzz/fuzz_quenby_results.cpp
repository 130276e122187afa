// SPDX-License-Identifier: GPL-3.0-or-later
// quenby's results text file, foodout.txt, read back as the printout at the end reads it,
// once for each choice that prints.

#include "fuzzcheck.h"

#include "quenby/mainwindow/printout.h"

#include "../common/recordingprinter.h"

namespace {

using namespace quenby;
using namespace Qt::StringLiterals;

const QString name = u"Ann Other"_s;
const QString margin(9, u' ');
const QString rule = margin + QString(75, u'_');

// When meal sections have pages of their own, the first page takes at most three sections
// of 20 lines and every later one four (or one meal section); with the summaries only,
// meal sections run on.
qsizetype longestPage(qsizetype page)
{
    return page == 0 ? 3 * 20 : 4 * 20;
}

// Whatever the file holds, the printout is whole: a numbered heading on every page, every
// line at column 10, and the closing lines.
void checkPrintout(const fixture::RecordingPrinter &printer, PrintChoice choice)
{
    const QList<QStringList> &pages = printer.pages();
    const QStringList closing {QString(), QString(), margin + u"End of printout for "_s + name, QString(), rule};
    const auto headingOf = [](qsizetype p) {
        return QStringList {rule, margin + u"Quenby : page %1 of printout for %2"_s.arg(p + 1).arg(name), rule};
    };
    fuzz::requirePages(
        pages, headingOf, closing, u" of choice %1"_s.arg(int(choice)),
        [choice, &printer](const QString &page, const QStringList &lines, qsizetype from, qsizetype to, qsizetype p) {
            fuzz::requireAtMargin(lines, from, to, margin, page, false);
            // A line too long for the page continues below: the lines of the file are counted.
            const qsizetype fileLines = to - from - printer.continuedLines().value(p);
            if (choice == PrintChoice::all && fileLines > longestPage(p))
                fuzz::fail(u"%1 holds %2 lines of sections"_s.arg(page).arg(fileLines));
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    for (const PrintChoice choice : {PrintChoice::all, PrintChoice::mealSummaries}) {
        fixture::RecordingPrinter printer;
        if (!fuzz::loads(contents, u"foodout.txt"_s,
                         [&](common::FieldReader &results) { printSavedResults(results, choice, name, printer); }))
            continue;
        if (!printer.finish())
            fuzz::fail(u"the printout could not be finished: "_s + printer.errorString());
        checkPrintout(printer, choice);
    }
    return 0;
}
