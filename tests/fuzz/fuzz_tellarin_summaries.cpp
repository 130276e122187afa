// tellarin's saved summaries, foodout2.txt, read back as the printout at the end reads it.

#include "fuzzcheck.h"

#include "tellarin/analysis/printout.h"
#include "tellarin/windownames.h"

#include "common/text/reportprinter.h"

#include <algorithm>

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

    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QStringList &lines = pages[p];
        const QStringList &heading = p == 0 ? firstHeading : pageHeading;
        const QString page = u"page %1"_s.arg(p + 1);
        fuzz::requireLines(lines, 0, heading, page);
        // The last page ends with the end lines, after its heading.
        const bool last = p + 1 == pages.size();
        const qsizetype bodyEnd = last ? std::max(lines.size() - endLines.size(), heading.size()) : lines.size();
        if (last)
            fuzz::requireLines(lines, bodyEnd, endLines, page);
        for (qsizetype i = heading.size(); i < bodyEnd; ++i)
            if (!lines[i].isEmpty() && !lines[i].startsWith(margin) && !multiLineFields)
                fuzz::fail(u"%1, line %2 is not printed at column 5: \"%3\""_s.arg(page).arg(i + 1).arg(lines[i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    common::FieldReader summaries(contents, u"foodout2.txt"_s);
    common::RecordingPrinter printer;
    try {
        printSavedSummaries(printer, summaries, name);
    } catch (const common::DataFileError &error) {
        fuzz::requireLocated(error, summaries.name(), contents);
        return 0;
    }
    if (!printer.finish())
        fuzz::fail(u"the printout could not be finished: "_s + printer.errorString());
    checkPrintout(printer.pages(), contents);
    return 0;
}
