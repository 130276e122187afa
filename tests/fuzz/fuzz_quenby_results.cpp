// quenby's results text file, foodout.txt, read back as the printout at the end reads it,
// once for each choice that prints.

#include "fuzzcheck.h"

#include "quenby/mainwindow/printout.h"

#include "common/text/reportprinter.h"

#include <algorithm>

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
void checkPrintout(const QList<QStringList> &pages, int choice)
{
    const QStringList closing {QString(), QString(), margin + u"End of printout for "_s + name, QString(), rule};
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QStringList &lines = pages[p];
        const QString page = u"page %1 of choice %2"_s.arg(p + 1).arg(choice);
        const QStringList heading {rule, margin + u"Quenby : page %1 of printout for %2"_s.arg(p + 1).arg(name), rule};
        fuzz::requireLines(lines, 0, heading, page);
        // The last page ends with the closing lines, after its heading.
        const bool last = p + 1 == pages.size();
        const qsizetype bodyEnd = last ? std::max(lines.size() - closing.size(), heading.size()) : lines.size();
        if (last)
            fuzz::requireLines(lines, bodyEnd, closing, page);
        for (qsizetype i = heading.size(); i < bodyEnd; ++i)
            if (!lines[i].startsWith(margin))
                fuzz::fail(u"%1, line %2 is not printed at column 10: \"%3\""_s.arg(page).arg(i + 1).arg(lines[i]));
        if (choice == printchoice::all && bodyEnd - heading.size() > longestPage(p))
            fuzz::fail(u"%1 holds %2 lines of sections"_s.arg(page).arg(bodyEnd - heading.size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    for (const int choice : {printchoice::all, printchoice::mealSummaries}) {
        common::FieldReader results(contents, u"foodout.txt"_s);
        common::RecordingPrinter printer;
        try {
            printSavedResults(results, choice, name, printer);
        } catch (const common::DataFileError &error) {
            fuzz::requireLocated(error, results.name(), contents);
            continue;
        }
        if (!printer.finish())
            fuzz::fail(u"the printout could not be finished: "_s + printer.errorString());
        checkPrintout(printer.pages(), choice);
    }
    return 0;
}
