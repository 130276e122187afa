// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenbyfixture.h"

#include "quenby/mainwindow/printout.h"
#include "quenby/mainwindow/resultssections.h"

#include "common/text/textoutput.h"
#include "common/ui/picturebox.h"

#include "../common/filesizelimit.h"
#include "../common/modaldialogs.h"
#include "../common/pdftext.h"
#include "../common/printedonpaper.h"
#include "../common/recordingprinter.h"
#include "../common/testscheduler.h"
#include "../common/userinput.h"

#include <QRegularExpression>
#include <QTest>

#include <cerrno>

using namespace quenby;
using namespace Qt::StringLiterals;
using fixture::mainWindowText;
using fixture::saveSection;

namespace {

// Every printed line starts at column ten after nine blanks, and the rule is those nine blanks
// followed by 75 underscores, so headings, closings and rules all begin at the same column.
const QString rule = QString(9, u' ') + QString(75, u'_');

// Section i of the given code as its writer leaves it: the code line, its lines (each
// naming the section, with commas and leading blanks to be kept), then blank lines.
QByteArray sectionText(int index, int code, const QByteArray &after = "\n   \n")
{
    // section::begin writes the code line that opens a section, such as " 3 " with a blank on each
    // side, as in the column-ten test below.
    common::LineBuffer lines;
    section::begin(lines, code);
    for (int k = 1; k <= section::length(code); ++k)
        lines.line(u"  s%1 line %2, code %3"_s.arg(index).arg(k).arg(code));
    // The lines are joined with newlines, and one more newline ends the last of them. The default
    // tail then adds an empty line and a line of three blanks, which the printout must skip.
    return lines.lines().join(u'\n').toUtf8() + '\n' + after;
}

// Section i is named s<i> in its lines, so each printed line shows which section it came from and
// where it sits in that section.
QByteArray resultsFile(const QList<int> &codes)
{
    QByteArray contents;
    for (int i = 0; i < codes.size(); ++i)
        contents += sectionText(i, codes[i]);
    return contents;
}

// The contents are read from memory under the name foodout.txt, and the pages come back as the
// lines recorded on each page. finish() is called before pages() so the last page is included.
QList<QStringList> print(const QByteArray &contents, PrintChoice choice, const QString &name = u"Ann Other"_s)
{
    common::FieldReader reader(contents, u"foodout.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedResults(reader, choice, name, printer);
    printer.finish();
    return printer.pages();
}

// Each page opens with three lines: the rule, the title naming the page number and the name, and
// the rule again.
QStringList heading(int page, const QString &name = u"Ann Other"_s)
{
    return {rule, u"         Quenby : page %1 of printout for %2"_s.arg(page).arg(name), rule};
}

// The closing is five lines: two empty lines, the end line, an empty line and the rule. The tests
// compare it against the last five lines of the last page.
QStringList closing(const QString &name = u"Ann Other"_s)
{
    return {QString(), QString(), u"         End of printout for "_s + name, QString(), rule};
}

// The sections that begin on each page. A page without its heading, or a section printed
// in part, is added to the problems.
QList<QList<int>> sectionsByPage(const QList<QStringList> &pages, QStringList &problems)
{
    // The nine blanks of the printout plus the section's own two blanks make eleven. Only a
    // section's first line matches, so each match marks where a section starts. The code is a
    // single digit.
    static const QRegularExpression first(u"^ {9}  s(\\d+) line 1, code (\\d)$"_s);
    QList<QList<int>> result;
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList &page = pages[p];
        // p counts from 0, while the pages in the headings count from 1.
        if (page.mid(0, 3) != heading(p + 1))
            problems << u"page %1 does not start with its heading"_s.arg(p + 1);
        QList<int> found;
        // The search starts at index 3 to skip the heading.
        for (int i = 3; i < page.size(); ++i) {
            const auto match = first.match(page[i]);
            if (!match.hasMatch())
                continue;
            const int index = match.captured(1).toInt();
            const int code = match.captured(2).toInt();
            const int length = section::length(code);
            // The length lines that follow must be the section's lines in order. Running past the
            // end of the page counts as a section that is not whole.
            for (int k = 1; k <= length; ++k)
                if (i + k - 1 >= page.size() ||
                    page[i + k - 1] != u"           s%1 line %2, code %3"_s.arg(index).arg(k).arg(code))
                    problems << u"section %1 is not whole on page %2"_s.arg(index).arg(p + 1);
            // The index is recorded even when the section is broken, so the page grouping still
            // compares and the problem list explains the failure.
            found << index;
        }
        result << found;
    }
    return result;
}

// Clicks the main window's control with the mouse, once the window is active.
void clickOnTheMainWindow(const fixture::Program &program, const QString &name)
{
    // Form1 is the main window. Clicks are sent only once it is active, so they reach the right
    // window.
    QWidget *main = program.windows->find(window::Form1);
    QVERIFY(fixture::waitUntilActive(main));
    fixture::clickButton(main, name);
}

// "End the program", "Print all of the saved results", "OK".
void endPrintingEverything(const fixture::Program &program)
{
    // The order matters: ending the program offers the print choice, the option picks everything,
    // and the last button confirms it.
    for (const QString &control : {u"Command1"_s, u"Option6"_s, u"Command2"_s})
        clickOnTheMainWindow(program, control);
}

// The printout of the results file as the program makes it for that name, as read back from paper.
QList<QStringList> printedFrom(const QString &resultsPath, const QString &name)
{
    // The saved results file is printed again, with the choice to print everything, to give what
    // the paper should show. The printout read back from the PDF is compared with this.
    common::FieldReader results(resultsPath);
    fixture::RecordingPrinter printer;
    printSavedResults(results, PrintChoice::all, name, printer);
    printer.finish();
    return fixture::asPrinted(printer.pages());
}

// A line printed over several: the line and the ones below it that continue it at its column,
// up to a rule.
QString joinedFrom(const QStringList &page, qsizetype first, int column)
{
    // value() gives an empty string when first is past the end, for example when indexOf found
    // nothing and returned -1.
    QString joined = page.value(first);
    const QString indent(column - 1, u' ');
    // A line continues the one above only if it starts with column - 1 blanks and has neither a
    // blank nor an underscore at the column itself. With column 10, a line of ten leading blanks,
    // an empty line or a rule ends the join.
    for (qsizetype i = first + 1; i < page.size() && page[i].startsWith(indent) && page[i].size() >= column &&
         page[i].at(column - 1) != u' ' && page[i].at(column - 1) != u'_';
         ++i)
        joined += u' ' + page[i];
    // simplified() merges the indent and the break between lines into single spaces, so wrapped
    // text compares with the unwrapped string.
    return joined.simplified();
}

} // namespace

// QTest runs each private slot as a test, and runs each slot with a _data partner once per row of
// that table.
class TestPrintout : public QObject {
    Q_OBJECT

private slots:
    void pageRules_data();
    void pageRules();
    void noSectionsGiveOnePageWithTheClosingLines();
    void linesArePrintedUnchangedAtColumnTen();
    void blankLinesBetweenSectionsAreNeverPrinted();
    void aFileEndingInsideASectionPrintsWhatThereIs();
    void anEmptyNameLeavesTheHeadingsWithoutOne();
    void theEndTellsWhatThePrinterDid_data();
    void theEndTellsWhatThePrinterDid();
    void aVanishedResultsFolderIsToldAndNothingPrinted();
    void aFullDiskThatKeptNothingIsTold();
    void aPrintoutOfResultsCutShortSaysSo();
    void longNamesContinueBelowAtTheSizeOfTheLayout();
};

void TestPrintout::pageRules_data()
{
    // codes gives one section code per section in order. pages lists, for each page, the indexes
    // of the sections that start on it.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<PrintChoice>("choice");
    QTest::addColumn<QList<QList<int>>>("pages");

    using Pages = QList<QList<int>>;
    // Even as the first section, a meal section (code 2) starts a new page, which leaves page 1
    // with its heading alone.
    QTest::newRow("a meal section first has page 2") << QList<int> {2} << PrintChoice::all << Pages {{}, {0}};
    QTest::newRow("five diaries: three on page 1")
        << QList<int> {3, 3, 3, 3, 3} << PrintChoice::all << Pages {{0, 1, 2}, {3, 4}};
    // Page 1 takes three sections and later pages take four. The food sections (code 1) at index 3
    // and 7 each open a new page.
    QTest::newRow("eight: three, then four a page")
        << QList<int> {3, 4, 5, 1, 3, 4, 5, 1} << PrintChoice::all << Pages {{0, 1, 2}, {3, 4, 5, 6}, {7}};
    QTest::newRow("food, meal, food: a page each") << QList<int> {1, 2, 1} << PrintChoice::all << Pages {{0}, {1}, {2}};
    QTest::newRow("a meal after others has its own page")
        << QList<int> {4, 5, 2, 3} << PrintChoice::all << Pages {{0, 1}, {2}, {3}};
    // With meal summaries, the five food sections print nothing but still each start a page. After
    // the meal on page 1, that gives two pages with only their headings.
    QTest::newRow("summaries: unprinted food sections still start pages")
        << QList<int> {2, 1, 1, 1, 1, 1} << PrintChoice::mealSummaries << Pages {{0}, {}, {}};
    QTest::newRow("summaries: meal sections follow each other")
        << QList<int> {2, 2, 2, 3} << PrintChoice::mealSummaries << Pages {{0, 1, 2}, {3}};
    QTest::newRow("summaries: a meal after others shares their page")
        << QList<int> {3, 2} << PrintChoice::mealSummaries << Pages {{0, 1}};
    // Three unprinted food sections all fall on page 1, which stays empty, and the diary goes to
    // page 2.
    QTest::newRow("summaries: food sections count on the first page")
        << QList<int> {1, 1, 1, 3} << PrintChoice::mealSummaries << Pages {{}, {3}};
}

// Each row checks three things: how sections group onto pages, that every section is printed
// whole, and that the last page ends with the closing.
void TestPrintout::pageRules()
{
    QFETCH(QList<int>, codes);
    QFETCH(PrintChoice, choice);
    QFETCH(QList<QList<int>>, pages);
    const QList<QStringList> printed = print(resultsFile(codes), choice);
    QStringList problems;
    QCOMPARE(sectionsByPage(printed, problems), pages);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QCOMPARE(printed.last().mid(printed.last().size() - 5), closing());
}

void TestPrintout::noSectionsGiveOnePageWithTheClosingLines()
{
    // An empty file still makes one page: the heading followed directly by the closing.
    QCOMPARE(print(QByteArray(), PrintChoice::all), QList<QStringList> {heading(1) + closing()});
}

void TestPrintout::linesArePrintedUnchangedAtColumnTen()
{
    // The code line keeps its surrounding blanks. The twenty lines that follow hold tabs written
    // as words, quotes, commas and double blanks, and none of these may be altered.
    QByteArray contents = " 3 \n";
    QStringList lines;
    for (int k = 1; k <= 20; ++k)
        lines << u"Tab, \"quotes\" and commas,  %1"_s.arg(k);
    // A rule, an empty line and a line with leading blanks replace the first three lines. The
    // expected output adds only the nine-blank indent to every line.
    lines[0] = QString(75, u'_');
    lines[1] = QString();
    lines[2] = u"   Activity diary for a man aged  25  years"_s;
    contents += lines.join(u'\n').toUtf8() + '\n';
    QStringList expected = heading(1);
    for (const QString &line : std::as_const(lines))
        expected << QString(9, u' ') + line;
    QCOMPARE(print(contents, PrintChoice::all), QList<QStringList> {expected + closing()});
}

void TestPrintout::blankLinesBetweenSectionsAreNeverPrinted()
{
    // Blank lines come before the first section and between sections, some made of blanks, and one
    // section is followed directly by the next with no blank line at all.
    const QByteArray contents =
        "\n\n" + sectionText(0, 1, "\n\n      \n\n") + sectionText(1, 5, "") + "\n \n" + sectionText(2, 2, "\n\n");
    const QList<QStringList> pages = print(contents, PrintChoice::all);
    QStringList problems;
    QCOMPARE(sectionsByPage(pages, problems), (QList<QList<int>> {{0, 1}, {2}}));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Page 1 holds only the heading and the 40 lines of sections 0 and 1, so no blank line from
    // the file was printed. Page 2 holds the heading, the 35 lines of the meal and the closing.
    QCOMPARE(pages[0].size(), 3 + 20 + 20);
    QCOMPARE(pages[1].size(), 3 + 35 + 5);
}

void TestPrintout::aFileEndingInsideASectionPrintsWhatThereIs()
{
    QByteArray contents = sectionText(0, 3);
    // The meal section is given only two of its lines before the file ends.
    contents += " 2 \n  s1 line 1, code 2\n  s1 line 2, code 2\n";
    const QList<QStringList> pages = print(contents, PrintChoice::all);
    QCOMPARE(pages.size(), 2);
    const QStringList partOfTheMeal {u"           s1 line 1, code 2"_s, u"           s1 line 2, code 2"_s};
    // Only the lines that were read are printed, and they are followed directly by the usual
    // closing.
    QCOMPARE(pages[1], heading(2) + partOfTheMeal + closing());
}

void TestPrintout::anEmptyNameLeavesTheHeadingsWithoutOne()
{
    // With an empty name, the meal still has a page of its own, so page 1 is exactly the heading
    // with nothing after "for ".
    const QList<QStringList> pages = print(resultsFile({2}), PrintChoice::all, QString());
    QCOMPARE(pages[0], heading(1, QString()));
    QCOMPARE(pages[1].mid(0, 3), heading(2, QString()));
    QCOMPARE(pages[1].mid(pages[1].size() - 5), closing(QString()));
}

void TestPrintout::theEndTellsWhatThePrinterDid_data()
{
    QTest::addColumn<bool>("accepting");
    QTest::addColumn<QStringList>("dialogs");
    // Rows give whether the print queue accepts jobs, the dialogs expected in order, and the
    // template of the message, if there is one. %1 is the path of the PDF.
    QTest::addColumn<QString>("told"); // as fixture::says() reads it
    QTest::newRow("accepting") << true << QStringList {u"inputbox"_s} << QString();
    QTest::newRow("rejecting") << false << QStringList {u"inputbox"_s, u"printoutfile"_s}
                               << u"Nothing was printed: the printer Classroom refused the printout, saying: "
                                  u"%2\n\nThe printout has been saved as\n%1"_s;
}

void TestPrintout::theEndTellsWhatThePrinterDid()
{
    QFETCH(bool, accepting);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, told);
    fixture::TestScheduler scheduler;
    QVERIFY2(scheduler.failure().isEmpty(), qPrintable(scheduler.failure()));
    // cupsreject makes the scheduler's queue refuse jobs, so the printout has nowhere to go.
    if (!accepting)
        QVERIFY(scheduler.command(u"cupsreject"_s, {scheduler.queue()}));
    fixture::Program program;
    // The printer is opened through openDefaultPrinter with the fixture's print module, so the
    // printout reaches the scheduler. The test at the end instead reads program.printed.
    program.shared.openPrinter = [&program] { return openDefaultPrinter(program.shared, fixture::printModule()); };
    program.load();
    saveSection(program.shared, section::diary, u"diary line"_s);
    saveSection(program.shared, section::meal, u"meal line"_s);

    // The dialogs are answered with "Ann" as the name, until the program has quit.
    const fixture::ModalDialogs opened(u"Ann"_s, [&program] { return program.quits; });
    endPrintingEverything(program);
    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    // On rejection, a second dialog names the PDF file the printout was kept in.
    QCOMPARE(opened.names, dialogs);
    if (!told.isEmpty())
        QVERIFY2(fixture::says(opened.told().value(0), told, pdf, scheduler.queue()),
                 qPrintable(opened.told().value(0)));
    QCOMPARE(opened.counts, QList<int>(dialogs.size(), 0));
    QCOMPARE(program.quits, 1);

    // An accepted printout becomes job 1 and leaves no PDF. A refused one makes no job and leaves
    // the PDF.
    QCOMPARE(scheduler.jobs(), accepting ? QList<int> {1} : QList<int>());
    QCOMPARE(QFile::exists(pdf), !accepting);
    const QByteArray printout = accepting ? scheduler.document(1) : fixture::readFile(pdf);
    // An empty result means pdftotext could not read the printout, so the comparison is skipped
    // rather than failed.
    const QList<QStringList> pages = fixture::pdfPages(printout);
    if (pages.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printout back");
    QCOMPARE(pages.size(), 2); // the diary, then the meal on a page of its own
    // The pages read back must match the lines the same results give when printed directly for the
    // same name.
    QCOMPARE(pages, printedFrom(program.shared.txtpath, u"Ann"_s));
}

void TestPrintout::aVanishedResultsFolderIsToldAndNothingPrinted()
{
    fixture::Program program;
    program.load();
    saveSection(program.shared, section::diary, u"diary line"_s);
    const QString folder = program.temp.path();
    // The folder is removed after a section was saved, so both the results and the added foods are
    // lost.
    QVERIFY(QDir(folder).removeRecursively());

    const fixture::ModalDialogs opened(u"Ann"_s, [&program] { return program.quits; });
    clickOnTheMainWindow(program, u"Command1"_s);
    // The files named at the start are told to be gone, not kept.
    QCOMPARE(mainWindowText(program, u"Picture8"_s),
             u"  The results you saved to print are not kept: the folder %1 is no longer there.\n"
             u"  The foods you added to meals are not kept: the folder %1 is no longer there."_s.arg(folder));
    clickOnTheMainWindow(program, u"Option6"_s);
    clickOnTheMainWindow(program, u"Command2"_s);

    // Told before the end, with no name asked for a printout that cannot be made.
    QCOMPARE(opened.names, QStringList {u"printfailure"_s});
    QCOMPARE(opened.told(),
             QStringList {u"The saved results could not be printed: they cannot be read back (the folder %1 is no "
                          u"longer there)."_s.arg(folder)});
    QCOMPARE(opened.counts, QList<int> {0});
    // No printer is opened at all.
    QCOMPARE(program.printersOpened, 0);
    QCOMPARE(program.quits, 1);
}

void TestPrintout::aFullDiskThatKeptNothingIsTold()
{
    fixture::Program program;
    program.shared.openPrinter = [&program] { return openDefaultPrinter(program.shared, fixture::printModule()); };
    program.load();
    const QString results = program.shared.txtpath;
    const fixture::ModalDialogs opened(u"Ann"_s, [&program] { return program.quits; });
    {
        // The disk is full from the first section on, and stays so to the end.
        const FileSizeLimit limit(0);
        saveSection(program.shared, section::diary, u"diary line"_s);
        endPrintingEverything(program);
    }
    // This is the system's text for the size error, which the program's messages quote.
    const QString full = qt_error_string(EFBIG);
    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    QCOMPARE(opened.names, (QStringList {u"inputbox"_s, u"printfailure"_s}));
    // The message joins both failures: the PDF that could not be written and the results file that
    // kept nothing.
    QCOMPARE(opened.told(),
             QStringList {u"The saved results could not be printed: The printout could not be written to %1: %2.\n\n"
                          u"None of them could be kept: %3 could not be written: %2"_s.arg(pdf, full, results)});
    QCOMPARE(fixture::readFile(results), QByteArray());
    // A PDF that failed to be written is not left on disk.
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(program.quits, 1);
}

void TestPrintout::aPrintoutOfResultsCutShortSaysSo()
{
    fixture::Program program;
    program.load();
    saveSection(program.shared, section::diary, u"diary line"_s);
    {
        // The disk fills in the middle of the meal section.
        const FileSizeLimit limit(QFileInfo(program.shared.txtpath).size() + 200);
        saveSection(program.shared, section::meal, u"meal line"_s);
    }
    const QString error = program.shared.resultsFile.errorString();
    // errorString() names the results file and the system's reason. Both the screen and the paper
    // must show that text.
    QCOMPARE(error, u"%1 could not be written: %2"_s.arg(program.shared.txtpath, qt_error_string(EFBIG)));
    // Here the name dialog is answered with "Ann" but no quit check is given, and the printout
    // goes to the recording printer.
    const fixture::ModalDialogs opened(u"Ann"_s);
    endPrintingEverything(program);
    // The screen tells it, and so does the paper.
    QVERIFY2(mainWindowText(program, u"Picture8"_s).endsWith(u"  Not everything could be saved: "_s + error),
             qPrintable(mainWindowText(program, u"Picture8"_s)));
    QCOMPARE(opened.names, QStringList {u"inputbox"_s});
    QCOMPARE(program.quits, 1);

    const QList<QStringList> &pages = program.printed.pages();
    QCOMPARE(pages.size(), 2);
    const QStringList &last = pages[1];
    QCOMPARE(last.mid(0, 3), heading(2, u"Ann"_s));
    // The meal starts page 2 alone. Lines saved this way print with just the nine-blank indent.
    QCOMPARE(last.value(3), u"         meal line 1"_s);
    // Fewer lines than the heading plus the full meal means the cut-off meal was printed as far as
    // it was saved.
    QVERIFY2(last.size() < 3 + section::length(section::meal), "the meal section was printed whole");
    // The note, over as many lines as its path needs, after a blank line and before the usual end.
    const qsizetype note = last.indexOf(QRegularExpression(u" {9}This printout is incomplete: .*"_s));
    QVERIFY(note > 3);
    QCOMPARE(last.value(note - 1), QString());
    QCOMPARE(joinedFrom(last, note, 10), (u"This printout is incomplete: "_s + error).simplified());
    QCOMPARE(last.mid(last.size() - 5), closing(u"Ann"_s));
}

void TestPrintout::longNamesContinueBelowAtTheSizeOfTheLayout()
{
    // A name of 200 characters, words and then one word too long for a line.
    const QString name = (u"Annabel Wilhelmina Theodora "_s.repeated(5) + QString(200, u'x')).left(200);
    const QString food = u"Home-made chicken and leek casserole with mushrooms, new potatoes, carrot, gravy"_s;
    QCOMPARE(food.size(), 80);
    // The food line is 29 + 80 + 10 = 119 characters, too wide for a single line.
    const QString foodLine = u"meal 1  food 1 :  1999 ml of "_s + food + u" [ # 857 ]"_s;
    QByteArray foodSection = sectionText(0, section::food);
    foodSection.replace("  s0 line 4, code 1", foodLine.toUtf8());
    const QByteArray contents = foodSection + sectionText(1, section::meal) + sectionText(2, 3) + sectionText(3, 3);

    // The same printing runs twice: once recorded as lines and once on paper. Courier at size 10
    // sets the width of the layout.
    const fixture::PrintedTwice printed = fixture::printTwice([&](common::ReportPrinter &printer) {
        printer.setFont(u"courier"_s, 10);
        common::FieldReader reader(contents, u"foodout.txt"_s);
        printSavedResults(reader, PrintChoice::all, name, printer);
    });
    const QStringList faults = fixture::faultsOnPaper(printed, 84);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // The pages break between the sections as with short names: the food section, the meal
    // section, then the two diaries.
    const QList<QStringList> &pages = printed.recorded;
    // Only first lines match, with the same eleven blanks and the code left uncaptured, so each
    // page lists the sections that start on it.
    static const QRegularExpression first(u"^ {11}s(\\d+) line 1, code \\d$"_s);
    QList<QList<int>> sections;
    for (const QStringList &page : pages) {
        sections.append(QList<int>());
        for (const QString &line : page)
            if (const auto match = first.match(line); match.hasMatch())
                sections.last().append(match.captured(1).toInt());
    }
    QCOMPARE(sections, (QList<QList<int>> {{0}, {1}, {2, 3}}));
    // Each page's heading, between its rules, and the food line, whole over their lines.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages[p].first(), rule);
        QCOMPARE(joinedFrom(pages[p], 1, 10), u"Quenby : page %1 of printout for %2"_s.arg(p + 1).arg(name));
    }
    // The food line is found by its start at column ten and must rejoin to its original words.
    const qsizetype meal = pages[0].indexOf(QRegularExpression(u" {9}meal 1 .*"_s));
    QCOMPARE(joinedFrom(pages[0], meal, 10), foodLine.simplified());
    const qsizetype end = pages.last().indexOf(QRegularExpression(u" {9}End of printout.*"_s));
    QCOMPARE(joinedFrom(pages.last(), end, 10), u"End of printout for "_s + name);
    // The checks on the recorded pages still run when no paper copy could be read back, and only
    // the rest is skipped.
    if (printed.paper.isEmpty())
        QSKIP("the printout on paper needs no default printer and pdftotext (poppler-utils) to be read back");
}

// QTEST_MAIN supplies main(), which creates the application object and runs every slot of
// TestPrintout.
QTEST_MAIN(TestPrintout)
#include "test_printout.moc"
