// SPDX-License-Identifier: GPL-3.0-or-later
#include "printout.h"

#include "resultssections.h"

namespace quenby {

namespace {

using common::Tab;

constexpr int printColumn = 10;
constexpr int ruleLength = 75;
constexpr int sectionsOnAPage = 4;

// Three lines: a rule, then the page number with the user's name, then another rule.
void printHeading(common::ReportPrinter &printer, int page, const QString &name)
{
    printer.line(Tab {printColumn}, common::rule(ruleLength));
    printer.line(Tab {printColumn}, u"Quenby : page", page, u"of printout for ", name);
    printer.line(Tab {printColumn}, common::rule(ruleLength));
}

// The code comes back from the file as a number, so its numeric value is compared exactly with the
// section code.
bool isCode(const common::Value &field, int code)
{
    return field.numeric() == double(code);
}

} // namespace

void printSavedResults(common::FieldReader &results, PrintChoice choice, const QString &name,
                       common::ReportPrinter &printer, const QString &incomplete)
{
    // Pages count from 1, and the first heading is printed before any section.
    int page = 1;
    int sectionsOnPage = 0;
    bool previousWasMeal = false;
    // Every page break goes through here, so the page number, the count of sections on the page
    // and the heading stay in step.
    const auto newPage = [&] {
        printer.newPage();
        ++page;
        sectionsOnPage = 0;
        printHeading(printer, page, name);
    };

    // The rule is the widest line of the layout.
    printer.setLineWidth(printColumn - 1 + ruleLength);
    printHeading(printer, page, name);
    bool complete = true;
    // complete turns false only when the file ends inside a section; the part of that section that
    // was read is still handled before the loop stops.
    while (complete && !results.atEnd()) {
        common::Value code;
        try {
            code = results.readField();
        } catch (const common::DataFileError &) {
            break; // nothing but blanks was left
        }
        // Blank fields between sections are skipped and do not count towards a page.
        if (code.isEmpty() || code.toText() == u" ")
            continue;

        // Worked example for four food sections in a row: the counter reaches 1, 2 and 3 on page
        // 1. The fourth raises it to 4, breaks the page and resets the counter to 0, so that
        // section opens page 2.
        const bool meal = isCode(code, section::meal);
        int lines = section::length(section::food);
        if (meal) {
            lines = section::length(section::meal);
            if (choice == PrintChoice::all)
                newPage();
        } else if (previousWasMeal) {
            // The first non-meal section after a meal starts a new page whatever the choice, and
            // it does not raise the count.
            newPage();
        } else if (++sectionsOnPage >= sectionsOnAPage) {
            newPage();
        }

        // Under the meal-summaries choice, food sections are still read line by line so the reader
        // stops at the next code line, but none of their lines is printed.
        const bool printed = !(isCode(code, section::food) && choice == PrintChoice::mealSummaries);
        for (int i = 0; i < lines; ++i) {
            if (results.atEnd()) {
                complete = false;
                break;
            }
            const QString line = results.readLine();
            if (printed)
                printer.line(Tab {printColumn}, line);
        }
        previousWasMeal = meal;
    }

    // The paper must not pass for whole what the screen told was not.
    if (!incomplete.isEmpty()) {
        printer.line();
        printer.line(Tab {printColumn}, u"This printout is incomplete: ", incomplete);
    }
    printer.line();
    printer.line();
    // The closing lines come after any note that the printout is incomplete.
    printer.line(Tab {printColumn}, u"End of printout for ", name);
    printer.line();
    printer.line(Tab {printColumn}, common::rule(ruleLength));
}

} // namespace quenby
