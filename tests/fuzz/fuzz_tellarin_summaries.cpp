// SPDX-License-Identifier: GPL-3.0-or-later
// tellarin's saved summaries, foodout2.txt, read back as the printout at the end reads it.

#include "fuzzcheck.h"

#include "tellarin/analysis/printout.h"
#include "tellarin/windownames.h"

#include "../common/recordingprinter.h"

namespace {

using namespace tellarin;
using namespace Qt::StringLiterals;

const QString name = u"Ann Other"_s;
const QString margin(4, u' ');
const QString rule = margin + QString(80, u'_');

// Whatever the file holds, the printout is whole: its headings, every field at column 5,
// and the end lines.
void checkPrintout(const QList<QStringList> &pages, const QByteArray &contents)
{
    // Only a quoted text may run over a line end, and its later lines start at column 1.
    const bool multiLineFields = contents.contains('"');
    const QStringList firstHeading {rule,
                                    QString(),
                                    margin + programTitle,
                                    rule,
                                    margin + u"The summary may be based on incomplete data for some foods"_s,
                                    margin + u"% DV is percentage of US/Canadian Daily Value"_s,
                                    margin + u"% RDA is percentage of EU labelling RDA"_s,
                                    rule,
                                    QString(),
                                    margin + u"printout for "_s + name,
                                    QString()};
    const QStringList pageHeading {rule, QString(), programTitle, QString(), rule, QString()};
    const QStringList endLines {QString(), QString(), u"end of printout for "_s + name};

    fuzz::requirePages(
        pages, [&](qsizetype p) { return p == 0 ? firstHeading : pageHeading; }, endLines, QString(),
        [multiLineFields](const QString &page, const QStringList &lines, qsizetype from, qsizetype to, qsizetype) {
            if (!multiLineFields)
                fuzz::requireAtMargin(lines, from, to, margin, page, true);
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    fixture::RecordingPrinter printer;
    if (!fuzz::loads(contents, u"foodout2.txt"_s,
                     [&](common::FieldReader &summaries) { printSavedSummaries(printer, summaries, name); }))
        return 0;
    if (!printer.finish())
        fuzz::fail(u"the printout could not be finished: "_s + printer.errorString());
    checkPrintout(printer.pages(), contents);
    return 0;
}
