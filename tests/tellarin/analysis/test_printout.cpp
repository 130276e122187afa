// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"
#include "savedmealtwo.h"

#include "../../common/filesizelimit.h"

#include "tellarin/analysis/printout.h"

#include "common/ui/deviceprinter.h"

#include "../../common/printedonpaper.h"
#include "../../common/recordingprinter.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <cerrno>
#include <memory>

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::Run;
using analysisfixture::savedMealTwo;

namespace {

const QString printedRule = u"    "_s + common::rule(80);

QStringList firstPageHeading(const QString &name)
{
    return {printedRule,
            QString(),
            u"    Tellarin"_s,
            printedRule,
            u"    The summary may be based on incomplete data for some foods"_s,
            u"    % DV is percentage of US/Canadian Daily Value"_s,
            u"    % RDA is percentage of EU labelling RDA"_s,
            printedRule,
            QString(),
            u"    printout for "_s + name,
            QString()};
}

const QStringList pageHeading {printedRule, QString(), u"Tellarin"_s, QString(), printedRule, QString()};

QStringList endLines(const QString &name)
{
    return {QString(), QString(), u"end of printout for "_s + name};
}

// A saved summary as the printout shows it: each line whole from column 5, the lines
// holding only a blank as empty lines, without its closing "newpage".
QStringList printedSummary(const QStringList &saved)
{
    QStringList lines;
    for (const QString &line : saved.mid(0, saved.size() - 1))
        lines.append(line.trimmed().isEmpty() ? QString() : u"    "_s + line);
    return lines;
}

QStringList printedMealTwo()
{
    return printedSummary(savedMealTwo);
}

QByteArray summariesFile(int summaries)
{
    QByteArray contents;
    for (int n = 0; n < summaries; ++n)
        contents += (savedMealTwo.join(u'\n') + u'\n').toUtf8();
    return contents + "finished\n";
}

QList<QStringList> printout(const QByteArray &contents, const QString &name)
{
    common::FieldReader reader(contents, u"foodout2.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedSummaries(printer, reader, name);
    return printer.pages();
}

// A program at the end window with meal 2 summarised and saved once, printing into a
// recording printer that it keeps.
class EndRun : public Run {
public:
    EndRun()
    {
        addFood(7, 150, 2);
        addFood(12, 40, 2);
        for (int n = 0; n < 3; ++n)
            addFood(12, 100, 1);
        toSummary();
        summarise(2);
        click(window::ymeals, u"savethese"_s);
        click(window::ymeals, u"end"_s);
        shared.openPrinter = [this] {
            ++printersOpened;
            auto printer = std::make_unique<fixture::RecordingPrinter>();
            recorded = printer.get();
            return printer;
        };
    }

    QString endMessage() const
    {
        auto *label = control<QLabel>(window::zendform, u"endmessage"_s);
        return label && label->isVisible() ? label->text() : QString();
    }

    fixture::RecordingPrinter *recorded = nullptr;
    int printersOpened = 0;
};

} // namespace

class TestPrintout : public QObject {
    Q_OBJECT

private slots:
    void noSummarySaved();
    void everySummaryEndsItsPage_data();
    void everySummaryEndsItsPage();
    void linesOfTheFileArePrintedWhole();
    void aFoodWithCommasInItsNameKeepsItsLine();
    void longNamesContinueBelowAtTheSizeOfTheLayout();
    void fileCutShortStillEndsThePrintout();
    void printingEndsTheProgram_data();
    void printingEndsTheProgram();
    void withoutAPrinterThePrintoutGoesToAPdfFile();
    void pdfThatDoesNotFitTheDiskIsToldAsFailed();
    void printerThatCannotBeUsedIsReported();
    void unreadableSummariesAreReported();
    void endWithoutPrinting();
    void closeBoxOfTheEndWindowEndsWithoutPrinting();
    void closeBoxOfAnotherWindowShowsTheEndWindow();
};

void TestPrintout::noSummarySaved()
{
    common::FieldReader reader(QByteArray("finished\n"), u"foodout2.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedSummaries(printer, reader, u"Ann"_s);
    QCOMPARE(printer.pages(), QList<QStringList> {firstPageHeading(u"Ann"_s) + endLines(u"Ann"_s)});
    QCOMPARE(printer.fontName(), u"courier new"_s);
    QCOMPARE(printer.fontSize(), 10.0);
}

void TestPrintout::everySummaryEndsItsPage_data()
{
    QTest::addColumn<int>("summaries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QStringList>>("pages");
    QTest::newRow("one summary") << 1 << u"Ann"_s
                                 << QList<QStringList> {firstPageHeading(u"Ann"_s) + printedMealTwo(),
                                                        pageHeading + endLines(u"Ann"_s)};
    QTest::newRow("two summaries, no name")
        << 2 << QString()
        << QList<QStringList> {firstPageHeading(QString()) + printedMealTwo(), pageHeading + printedMealTwo(),
                               pageHeading + endLines(QString())};
}

void TestPrintout::everySummaryEndsItsPage()
{
    QFETCH(int, summaries);
    QFETCH(QString, name);
    QFETCH(QList<QStringList>, pages);
    QCOMPARE(printout(summariesFile(summaries), name), pages);
}

void TestPrintout::linesOfTheFileArePrintedWhole()
{
    const QList<QStringList> pages = printout("Cheese, mild, sliced  28.35 g\n   \n42\n\"quoted, text\"\n"
                                              "fat                           0 g \nnewpage \nfinished\n"
                                              "not read\n",
                                              u"Ann"_s);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].mid(11),
             (QStringList {u"    Cheese, mild, sliced  28.35 g"_s, QString(), u"    42"_s, u"    \"quoted, text\""_s,
                           u"    fat                           0 g "_s}));
    QCOMPARE(pages[1], pageHeading + endLines(u"Ann"_s));
}

void TestPrintout::aFoodWithCommasInItsNameKeepsItsLine()
{
    fixture::Food cheese = analysisfixture::testFood();
    cheese.name = u"Cheese, mild, sliced"_s;
    Run program(ReferenceSet::DailyValues, fixture::foodFile({cheese}));
    program.addFood(7, 28.35, 1);
    program.toSummary();
    program.summarise(1);
    program.click(window::ymeals, u"savethese"_s);
    program.click(window::ymeals, u"end"_s);

    QStringList saved = program.resultsText(program.shared.results.txtpath).split(u'\n');
    QCOMPARE(saved.mid(saved.size() - 3), (QStringList {u"newpage"_s, u"finished"_s, QString()}));
    saved = saved.mid(0, saved.size() - 2);
    QCOMPARE(saved.value(2), u"Cheese, mild, sliced  28.35 g"_s);

    common::FieldReader reader(program.shared.results.txtpath);
    fixture::RecordingPrinter printer;
    printSavedSummaries(printer, reader, u"Ann"_s);
    const QList<QStringList> pages = printer.pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0], firstPageHeading(u"Ann"_s) + printedSummary(saved));
    // The value, %DV and %RDA columns of the summary stand at 34, 54 and 69 on paper.
    const QString calcium = pages[0].filter(QRegularExpression(u"^    calcium "_s)).value(0);
    QCOMPARE(calcium.indexOf(u" 34 mg"_s) + 1, 34);
    QCOMPARE(calcium.indexOf(u" 3.4 %DV"_s) + 1, 54);
    QCOMPARE(calcium.indexOf(u" 4.2 %RDA"_s) + 1, 69);
}

// The text of the lines, their blanks left out: a line continued reads as it was.
QString withoutBlanks(const QStringList &lines)
{
    return lines.join(QString()).remove(u' ');
}

void TestPrintout::longNamesContinueBelowAtTheSizeOfTheLayout()
{
    // A name of 200 characters, words and then one word too long for a line.
    const QString name = (u"Annabel Wilhelmina Theodora "_s.repeated(5) + QString(200, u'x')).left(200);
    const QString food = u"Home-made chicken and leek casserole with mushrooms, new potatoes, carrot, gravy"_s;
    QCOMPARE(food.size(), 80);
    QStringList saved = savedMealTwo;
    saved[2] = food + u"  1999 ml"_s;
    const QByteArray contents = (saved.join(u'\n') + u"\nfinished\n"_s).toUtf8();

    const fixture::PrintedTwice printed = fixture::printTwice([&](common::ReportPrinter &printer) {
        common::FieldReader reader(contents, u"foodout2.txt"_s);
        printSavedSummaries(printer, reader, name);
    });
    const QStringList faults = fixture::faultsOnPaper(printed, 84);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // Two pages as with a short name, every line of the summary on the first.
    const QList<QStringList> &pages = printed.recorded;
    QCOMPARE(pages.size(), 2);
    const QStringList &page = pages[0];
    const QStringList heading = firstPageHeading(name);
    const qsizetype nameAt = heading.size() - 2;
    QCOMPARE(page.mid(0, nameAt), heading.mid(0, nameAt));
    const qsizetype nameEnd = page.indexOf(QString(), nameAt);
    QCOMPARE(withoutBlanks(page.mid(nameAt, nameEnd - nameAt)), withoutBlanks({heading[nameAt]}));
    const qsizetype foodAt = nameEnd + 3;
    const qsizetype foodEnd = page.indexOf(u"    Lacking food  40 g"_s, foodAt);
    QVERIFY(foodEnd > foodAt + 1);
    QCOMPARE(withoutBlanks(page.mid(foodAt, foodEnd - foodAt)), withoutBlanks({saved[2]}));
    const QStringList rest = printedSummary(saved).mid(3);
    QCOMPARE(page.mid(page.size() - rest.size()), rest);
    QCOMPARE(pages[1].mid(0, pageHeading.size()), pageHeading);
    QCOMPARE(withoutBlanks(pages[1].mid(pageHeading.size())), withoutBlanks(endLines(name)));
    if (printed.paper.isEmpty())
        QSKIP("the printout on paper needs no default printer and pdftotext (poppler-utils) to be read back");
}

void TestPrintout::fileCutShortStillEndsThePrintout()
{
    // The last line, cut short, is printed as far as it goes.
    const QList<QStringList> pages = printout("meal 1  :  2 foods added\n  \nCheese, mi", u"Ann"_s);
    const QStringList lines {u"    meal 1  :  2 foods added"_s, QString(), u"    Cheese, mi"_s};
    QCOMPARE(pages, QList<QStringList> {firstPageHeading(u"Ann"_s) + lines + endLines(u"Ann"_s)});
}

void TestPrintout::printingEndsTheProgram_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("name");
    QTest::newRow("name entered") << true << u"Ann Smith"_s;
    QTest::newRow("dialog cancelled") << false << QString();
}

void TestPrintout::printingEndsTheProgram()
{
    QFETCH(bool, accept);
    QFETCH(QString, name);
    EndRun program;
    QString prompt;
    analysisfixture::whenModalOpens(u"inputbox"_s, [&prompt, accept](QWidget *dialog) {
        prompt = dialog->findChild<QLabel *>()->text();
        if (accept)
            QTest::keyClicks(dialog->findChild<QLineEdit *>(), u"Ann Smith"_s);
        QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    program.click(window::zendform, u"Command1"_s);

    QCOMPARE(prompt, u"Please enter your name to identify your printout"_s);
    QCOMPARE(program.printersOpened, 1);
    QVERIFY(program.recorded->isFinished());
    QCOMPARE(program.recorded->pages(),
             (QList<QStringList> {firstPageHeading(name) + printedMealTwo(), pageHeading + endLines(name)}));
    QCOMPARE(program.quits, 1);
    QVERIFY(!program.shared.results.exportFile.isOpen());
    QCOMPARE(program.endMessage(), QString());
}

void TestPrintout::withoutAPrinterThePrintoutGoesToAPdfFile()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer.");
    EndRun program;
    program.shared.openPrinter = [&program] { return openDefaultPrinter(program.shared); };
    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    int quitsWhileTheBoxWasOpen = -1;
    QString boxText;
    analysisfixture::answerNameDialog(u"Ann"_s);
    analysisfixture::whenModalOpens(u"printoutfile"_s, [&](QWidget *box) {
        quitsWhileTheBoxWasOpen = program.quits;
        boxText = static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    program.click(window::zendform, u"Command1"_s);

    QCOMPARE(quitsWhileTheBoxWasOpen, 0);
    QVERIFY2(boxText.contains(QDir::toNativeSeparators(pdf)), qPrintable(boxText));
    QCOMPARE(program.quits, 1);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(fixture::readFile(pdf).startsWith("%PDF"));
}

void TestPrintout::pdfThatDoesNotFitTheDiskIsToldAsFailed()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer.");
    EndRun program;
    program.shared.openPrinter = [&program] { return openDefaultPrinter(program.shared); };
    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    auto toldAsSaved = std::make_shared<bool>(false);
    analysisfixture::answerNameDialog(u"Ann"_s);
    analysisfixture::whenModalOpens(u"printoutfile"_s, [toldAsSaved](QWidget *box) {
        *toldAsSaved = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    {
        // Room for the results files, written already, but not for the printout.
        const FileSizeLimit limit(4096);
        program.click(window::zendform, u"Command1"_s);
    }

    QVERIFY(!*toldAsSaved);
    QCOMPARE(program.endMessage(),
             u"The printout could not be completed: The printout could not be written to %1: %2.\n\nClick \"end "
             u"without printing\" to leave the program."_s.arg(QDir::toNativeSeparators(pdf), qt_error_string(EFBIG)));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(program.quits, 0);
}

void TestPrintout::printerThatCannotBeUsedIsReported()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer.");
    EndRun program;
    const QString pdf = program.temp.filePath(u"no such folder/foodout.pdf"_s);
    program.shared.openPrinter = [pdf] { return std::make_unique<common::DevicePrinter>(pdf, u"Tellarin"_s); };
    analysisfixture::answerNameDialog(u"Ann"_s);
    program.click(window::zendform, u"Command1"_s);

    QCOMPARE(program.quits, 0);
    QCOMPARE(program.endMessage(),
             u"Nothing could be printed: The printout could not be written to %1: %2.\n\nClick "
             u"\"end without printing\" to leave the program."_s.arg(QDir::toNativeSeparators(pdf),
                                                                     qt_error_string(ENOENT)));
    QVERIFY(!program.shown(window::zendform, u"Command1"_s));
    program.click(window::zendform, u"end"_s);
    QCOMPARE(program.quits, 1);
}

void TestPrintout::unreadableSummariesAreReported()
{
    EndRun program;
    QVERIFY(QFile::remove(program.shared.results.txtpath));
    analysisfixture::answerNameDialog(u"Ann"_s);
    program.click(window::zendform, u"Command1"_s);
    QCOMPARE(program.quits, 0);
    QCOMPARE(program.printersOpened, 0);
    QVERIFY2(program.endMessage().startsWith(u"The saved results could not be read back for printing: "_s),
             qPrintable(program.endMessage()));
}

void TestPrintout::endWithoutPrinting()
{
    EndRun program;
    const QByteArray exported = fixture::readFile(program.shared.results.csvpath);
    program.click(window::zendform, u"end"_s);
    QCOMPARE(program.quits, 1);
    QCOMPARE(program.printersOpened, 0);
    QVERIFY(!program.shared.results.exportFile.isOpen());
    QCOMPARE(fixture::readFile(program.shared.results.csvpath), exported);
    QVERIFY(exported.startsWith("meal 1\n"));
}

void TestPrintout::closeBoxOfTheEndWindowEndsWithoutPrinting()
{
    EndRun program;
    QVERIFY(program.windows->find(window::zendform)->close());
    QCOMPARE(program.quits, 1);
    QCOMPARE(program.printersOpened, 0);
    QVERIFY(!program.shared.results.exportFile.isOpen());
}

void TestPrintout::closeBoxOfAnotherWindowShowsTheEndWindow()
{
    Run program;
    program.addFood(7, 150, 3);
    // The close box does what "end" does: the meals reach the export.
    QVERIFY(!program.windows->find(window::yanalysis)->close());
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    QCOMPARE(program.quits, 0);
    const QString exported = program.resultsText(program.shared.results.csvpath);
    QVERIFY2(exported.contains(u"\nmeal 3\n"_s), qPrintable(exported));
    QVERIFY(exported.contains(u"\nTest food,1 portion, 150 ,g, 375 ,"_s));
    QCOMPARE(program.resultsText(program.shared.results.txtpath), u"finished\n"_s);
}

QTEST_MAIN(TestPrintout)
#include "test_printout.moc"
