// SPDX-License-Identifier: GPL-3.0-or-later
#include "printout.h"
#include "savedsummary.h"

#include "tellarin/referenceset.h"
#include "tellarin/windownames.h"

#include "common/text/textoutput.h"

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

using common::Tab;

constexpr int margin = 5;
constexpr int ruleLength = 80;

void printRule(common::ReportPrinter &printer)
{
    printer.line(Tab {margin}, common::rule(ruleLength));
}

void printFirstPageHeading(common::ReportPrinter &printer, const QString &name)
{
    printRule(printer);
    printer.endLine();
    printer.line(Tab {margin}, programTitle);
    printRule(printer);
    printer.line(Tab {margin}, u"The summary may be based on incomplete data for some foods");
    for (ReferenceSet set : referenceSets) {
        const ReferenceSetWords &words = referenceSetWords(set);
        printer.line(Tab {margin}, u"% "_s + words.abbreviation + u" is percentage of "_s + words.meaning);
    }
    printRule(printer);
    printer.endLine();
    printer.line(Tab {margin}, u"printout for ", name);
    printer.endLine();
}

void printPageHeading(common::ReportPrinter &printer)
{
    printRule(printer);
    printer.endLine();
    printer.line(programTitle);
    printer.endLine();
    printRule(printer);
    printer.endLine();
}

void printEndLines(common::ReportPrinter &printer, const QString &name)
{
    printer.endLine();
    printer.endLine();
    printer.line(u"end of printout for ", name);
}

} // namespace

void printSavedSummaries(common::ReportPrinter &printer, common::FieldReader &summaries, const QString &name,
                         const QString &incomplete)
{
    printer.setFont(u"courier new"_s, 10);
    // The rule is the widest line of the layout.
    printer.setLineWidth(margin - 1 + ruleLength);
    printFirstPageHeading(printer, name);
    // Each line is printed whole: a food's name may hold commas, and the columns of the
    // values stay where the summary put them.
    while (!summaries.atEnd()) {
        const QString line = summaries.readLine();
        const QString word = line.trimmed();
        if (word == finishedLine)
            break;
        if (word == newPageLine) {
            printer.newPage();
            printPageHeading(printer);
        } else if (word.isEmpty()) {
            printer.endLine();
        } else {
            printer.line(Tab {margin}, line);
        }
    }
    // The paper must not pass for whole what the screen told was not.
    if (!incomplete.isEmpty()) {
        printer.endLine();
        printer.line(Tab {margin}, u"This printout is incomplete: ", incomplete);
    }
    printEndLines(printer, name);
}

} // namespace tellarin
