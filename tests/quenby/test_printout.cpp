// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/mainwindow/printout.h"
#include "quenby/mainwindow/resultssections.h"

#include "common/text/textoutput.h"

#include "../common/printedonpaper.h"
#include "../common/recordingprinter.h"

#include <QRegularExpression>
#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

const QString rule = QString(9, u' ') + QString(75, u'_');

// Section i of the given code as its writer leaves it: the code line, its lines (each
// naming the section, with commas and leading blanks to be kept), then blank lines.
QByteArray sectionText(int index, int code, const QByteArray &after = "\n   \n")
{
    common::LineBuffer lines;
    section::begin(lines, code);
    for (int k = 1; k <= section::length(code); ++k)
        lines.line(u"  s%1 line %2, code %3"_s.arg(index).arg(k).arg(code));
    return lines.lines().join(u'\n').toUtf8() + '\n' + after;
}

QByteArray resultsFile(const QList<int> &codes)
{
    QByteArray contents;
    for (int i = 0; i < codes.size(); ++i)
        contents += sectionText(i, codes[i]);
    return contents;
}

QList<QStringList> print(const QByteArray &contents, PrintChoice choice, const QString &name = u"Ann Other"_s)
{
    common::FieldReader reader(contents, u"foodout.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedResults(reader, choice, name, printer);
    printer.finish();
    return printer.pages();
}

QStringList heading(int page, const QString &name = u"Ann Other"_s)
{
    return {rule, u"         Quenby : page %1 of printout for %2"_s.arg(page).arg(name), rule};
}

QStringList closing(const QString &name = u"Ann Other"_s)
{
    return {QString(), QString(), u"         End of printout for "_s + name, QString(), rule};
}

// The sections that begin on each page. A page without its heading, or a section printed
// in part, is added to the problems.
QList<QList<int>> sectionsByPage(const QList<QStringList> &pages, QStringList &problems)
{
    static const QRegularExpression first(u"^ {9}  s(\\d+) line 1, code (\\d)$"_s);
    QList<QList<int>> result;
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList &page = pages[p];
        if (page.mid(0, 3) != heading(p + 1))
            problems << u"page %1 does not start with its heading"_s.arg(p + 1);
        QList<int> found;
        for (int i = 3; i < page.size(); ++i) {
            const auto match = first.match(page[i]);
            if (!match.hasMatch())
                continue;
            const int index = match.captured(1).toInt();
            const int code = match.captured(2).toInt();
            const int length = section::length(code);
            for (int k = 1; k <= length; ++k)
                if (i + k - 1 >= page.size() ||
                    page[i + k - 1] != u"           s%1 line %2, code %3"_s.arg(index).arg(k).arg(code))
                    problems << u"section %1 is not whole on page %2"_s.arg(index).arg(p + 1);
            found << index;
        }
        result << found;
    }
    return result;
}

} // namespace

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
    void longNamesContinueBelowAtTheSizeOfTheLayout();
};

void TestPrintout::pageRules_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<PrintChoice>("choice");
    QTest::addColumn<QList<QList<int>>>("pages");

    using Pages = QList<QList<int>>;
    QTest::newRow("a meal section first has page 2") << QList<int> {2} << PrintChoice::all << Pages {{}, {0}};
    QTest::newRow("five diaries: three on page 1")
        << QList<int> {3, 3, 3, 3, 3} << PrintChoice::all << Pages {{0, 1, 2}, {3, 4}};
    QTest::newRow("eight: three, then four a page")
        << QList<int> {3, 4, 5, 1, 3, 4, 5, 1} << PrintChoice::all << Pages {{0, 1, 2}, {3, 4, 5, 6}, {7}};
    QTest::newRow("food, meal, food: a page each") << QList<int> {1, 2, 1} << PrintChoice::all << Pages {{0}, {1}, {2}};
    QTest::newRow("a meal after others has its own page")
        << QList<int> {4, 5, 2, 3} << PrintChoice::all << Pages {{0, 1}, {2}, {3}};
    QTest::newRow("summaries: unprinted food sections still start pages")
        << QList<int> {2, 1, 1, 1, 1, 1} << PrintChoice::mealSummaries << Pages {{0}, {}, {}};
    QTest::newRow("summaries: meal sections follow each other")
        << QList<int> {2, 2, 2, 3} << PrintChoice::mealSummaries << Pages {{0, 1, 2}, {3}};
    QTest::newRow("summaries: a meal after others shares their page")
        << QList<int> {3, 2} << PrintChoice::mealSummaries << Pages {{0, 1}};
    QTest::newRow("summaries: food sections count on the first page")
        << QList<int> {1, 1, 1, 3} << PrintChoice::mealSummaries << Pages {{}, {3}};
}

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
    QCOMPARE(print(QByteArray(), PrintChoice::all), QList<QStringList> {heading(1) + closing()});
}

void TestPrintout::linesArePrintedUnchangedAtColumnTen()
{
    QByteArray contents = " 3 \n";
    QStringList lines;
    for (int k = 1; k <= 20; ++k)
        lines << u"Tab, \"quotes\" and commas,  %1"_s.arg(k);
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
    const QByteArray contents =
        "\n\n" + sectionText(0, 1, "\n\n      \n\n") + sectionText(1, 5, "") + "\n \n" + sectionText(2, 2, "\n\n");
    const QList<QStringList> pages = print(contents, PrintChoice::all);
    QStringList problems;
    QCOMPARE(sectionsByPage(pages, problems), (QList<QList<int>> {{0, 1}, {2}}));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QCOMPARE(pages[0].size(), 3 + 20 + 20);
    QCOMPARE(pages[1].size(), 3 + 35 + 5);
}

void TestPrintout::aFileEndingInsideASectionPrintsWhatThereIs()
{
    QByteArray contents = sectionText(0, 3);
    contents += " 2 \n  s1 line 1, code 2\n  s1 line 2, code 2\n";
    const QList<QStringList> pages = print(contents, PrintChoice::all);
    QCOMPARE(pages.size(), 2);
    const QStringList partOfTheMeal {u"           s1 line 1, code 2"_s, u"           s1 line 2, code 2"_s};
    QCOMPARE(pages[1], heading(2) + partOfTheMeal + closing());
}

void TestPrintout::anEmptyNameLeavesTheHeadingsWithoutOne()
{
    const QList<QStringList> pages = print(resultsFile({2}), PrintChoice::all, QString());
    QCOMPARE(pages[0], heading(1, QString()));
    QCOMPARE(pages[1].mid(0, 3), heading(2, QString()));
    QCOMPARE(pages[1].mid(pages[1].size() - 5), closing(QString()));
}

// A line printed over several: the line and the ones below it that continue it at its column,
// up to a rule.
QString joinedFrom(const QStringList &page, qsizetype first, int column)
{
    QString joined = page.value(first);
    const QString indent(column - 1, u' ');
    for (qsizetype i = first + 1; i < page.size() && page[i].startsWith(indent) && page[i].size() >= column &&
         page[i].at(column - 1) != u' ' && page[i].at(column - 1) != u'_';
         ++i)
        joined += u' ' + page[i];
    return joined.simplified();
}

void TestPrintout::longNamesContinueBelowAtTheSizeOfTheLayout()
{
    // A name of 200 characters, words and then one word too long for a line.
    const QString name = (u"Annabel Wilhelmina Theodora "_s.repeated(5) + QString(200, u'x')).left(200);
    const QString food = u"Home-made chicken and leek casserole with mushrooms, new potatoes, carrot, gravy"_s;
    QCOMPARE(food.size(), 80);
    const QString foodLine = u"meal 1  food 1 :  1999 ml of "_s + food + u" [ # 857 ]"_s;
    QByteArray foodSection = sectionText(0, section::food);
    foodSection.replace("  s0 line 4, code 1", foodLine.toUtf8());
    const QByteArray contents = foodSection + sectionText(1, section::meal) + sectionText(2, 3) + sectionText(3, 3);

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
    const qsizetype meal = pages[0].indexOf(QRegularExpression(u" {9}meal 1 .*"_s));
    QCOMPARE(joinedFrom(pages[0], meal, 10), foodLine.simplified());
    const qsizetype end = pages.last().indexOf(QRegularExpression(u" {9}End of printout.*"_s));
    QCOMPARE(joinedFrom(pages.last(), end, 10), u"End of printout for "_s + name);
    if (printed.paper.isEmpty())
        QSKIP("the printout on paper needs no default printer and pdftotext (poppler-utils) to be read back");
}

QTEST_MAIN(TestPrintout)
#include "test_printout.moc"
