#include "printout.h"

#include "tellarin/windownames.h"

#include "common/text/textoutput.h"

namespace tellarin {

namespace {

using common::Tab;

constexpr int margin = 5;

void printRule(common::ReportPrinter &printer)
{
    printer.line(Tab{margin}, common::rule(80));
}

void printFirstPageHeading(common::ReportPrinter &printer, const QString &name)
{
    printRule(printer);
    printer.endLine();
    printer.line(Tab{margin}, programTitle);
    printRule(printer);
    printer.line(Tab{margin}, u"The summary may be based on incomplete data for some foods");
    printer.line(Tab{margin}, u"% DV is percentage of US/Canadian Daily Value");
    printer.line(Tab{margin}, u"% RDA is percentage of EU labelling RDA");
    printRule(printer);
    printer.endLine();
    printer.line(Tab{margin}, u"printout for ", name);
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

bool isWord(const common::Value &field, QStringView word)
{
    return field.isText() && field.toText() == word;
}

} // namespace

void printSavedSummaries(common::ReportPrinter &printer, common::FieldReader &summaries, const QString &name)
{
    printer.setFont(QStringLiteral("courier new"), 10);
    printFirstPageHeading(printer, name);
    for (;;) {
        common::Value field;
        try {
            if (summaries.atEnd())
                break;
            field = summaries.readField();
        } catch (const common::DataFileError &) {
            // Only blanks were left after the last line end.
            break;
        }
        if (isWord(field, u"finished"))
            break;
        if (isWord(field, u"newpage")) {
            printer.newPage();
            printPageHeading(printer);
        } else if (field.isEmpty()) {
            printer.endLine();
        } else {
            printer.line(Tab{margin}, field);
        }
    }
    printEndLines(printer, name);
}

} // namespace tellarin
