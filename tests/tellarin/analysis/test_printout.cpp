// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"
#include "savedmealtwo.h"

#include "../../common/filesizelimit.h"

#include "tellarin/analysis/printout.h"

#include "common/ui/deviceprinter.h"

#include "../../common/modaldialogs.h"
#include "../../common/pdftext.h"
#include "../../common/printedonpaper.h"
#include "../../common/recordingprinter.h"
#include "../../common/testscheduler.h"
#include "../../common/userinput.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include <cerrno>
#include <memory>

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::Run;
using analysisfixture::savedMealTwo;

namespace {

// Every printed line of the saved summary, and the first page's heading, starts after four blanks.
// The rule follows the same indent.
const QString printedRule = u"    "_s + common::rule(80);

// The first page opens with 11 heading lines. The name line is second to last, and the tests rely
// on that: the name's line is found at size − 2 and the summary starts at index 11.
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

// From the second page on, the heading drops the notes and the indent before the title.
const QStringList pageHeading {printedRule, QString(), u"Tellarin"_s, QString(), printedRule, QString()};

// The closing lines take no indent and come after two blank lines. They follow the last summary or
// a note.
QStringList endLines(const QString &name)
{
    return {QString(), QString(), u"end of printout for "_s + name};
}

// A saved summary as the printout shows it: each line whole from column 5, the lines
// holding only a blank as empty lines, without its closing "newpage".
QStringList printedSummary(const QStringList &saved)
{
    // mid drops the last saved line. Lines of blanks alone become empty strings. Every other line
    // is indented by four blanks untrimmed, so its trailing blanks survive.
    QStringList lines;
    for (const QString &line : saved.mid(0, saved.size() - 1))
        lines.append(line.trimmed().isEmpty() ? QString() : u"    "_s + line);
    return lines;
}

QStringList printedMealTwo()
{
    return printedSummary(savedMealTwo);
}

// Each copy of the summary ends in a newline. The file closes with "finished", the marker after
// which reading stops.
QByteArray summariesFile(int summaries)
{
    QByteArray contents;
    for (int n = 0; n < summaries; ++n)
        contents += (savedMealTwo.join(u'\n') + u'\n').toUtf8();
    return contents + "finished\n";
}

// The contents are read as though they were the named results file. The pages the recording
// printer kept are returned, one list of lines per page.
QList<QStringList> printout(const QByteArray &contents, const QString &name)
{
    common::FieldReader reader(contents, u"foodout2.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedSummaries(printer, reader, name);
    return printer.pages();
}

// Clicks the button of the end window with the mouse, once the window is active.
void clickOnTheEndWindow(const Run &program, const QString &button)
{
    // The window is waited for until it is active; a click sent before then could be lost.
    QWidget *end = program.windows->find(window::zendform);
    QVERIFY(fixture::waitUntilActive(end));
    fixture::clickButton(end, button);
}

// Clicks "print saved results and end".
void clickPrint(const Run &program)
{
    // Command1 is the end window's "print saved results and end" button.
    clickOnTheEndWindow(program, u"Command1"_s);
}

// A program at the end window with meal 2 summarised and saved once, printing into a
// recording printer that it keeps.
class EndRun : public Run {
public:
    // Foods go into meals 2 and 1, and only meal 2 is summarised and saved. Pressing "end" then
    // leaves the program at the end window. The printer hook is replaced last, so nothing printed
    // before it is recorded.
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
        // Each open is counted. The printer is handed to the caller as a unique_ptr, and recorded
        // keeps only a non-owning pointer for the test to read the pages.
        shared.openPrinter = [this] {
            ++printersOpened;
            auto printer = std::make_unique<fixture::RecordingPrinter>();
            recorded = printer.get();
            return printer;
        };
    }

    // The result is empty when the label is missing or hidden. A test expecting QString()
    // therefore means no message is shown.
    QString endMessage() const
    {
        auto *label = control<QLabel>(window::zendform, u"endmessage"_s);
        return label && label->isVisible() ? label->text() : QString();
    }

    /// Prints on the default printer of the print service, as the program does.
    void printOnTheDefaultPrinter()
    {
        // The recording hook is replaced here. From then on, recorded stays null and
        // printersOpened no longer counts.
        shared.openPrinter = [this] { return openDefaultPrinter(shared, fixture::printModule()); };
    }

    fixture::RecordingPrinter *recorded = nullptr;
    int printersOpened = 0;
};

// The printout as the end window makes it of meal 2 saved once, for a user of that name.
QList<QStringList> printedPages(const QString &name)
{
    // Two pages result: the heading with the summary, then a page holding only the end lines.
    return {firstPageHeading(name) + printedMealTwo(), pageHeading + endLines(name)};
}

// What the default printer is at the end of a run.
enum class PrinterAtTheEnd { accepting, rejecting, stopped, deleted, noScheduler };

} // namespace

// The declaration lets PrinterAtTheEnd be a data column of theEndTellsWhatThePrinterDid.
Q_DECLARE_METATYPE(PrinterAtTheEnd)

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
    void theEndTellsWhatThePrinterDid_data();
    void theEndTellsWhatThePrinterDid();
    void aVanishedResultsFolderIsToldAtTheEnd();
    void aPrintoutOfSummariesCutShortSaysSo();
    void endWithoutPrinting();
    void closeBoxOfTheEndWindowEndsWithoutPrinting();
    void closeBoxOfAnotherWindowShowsTheEndWindow();
};

// A file holding only "finished" gives one page: the heading and then the end lines straight after
// it, with no page of their own. The printer must also be set to Courier New at 10 points.
void TestPrintout::noSummarySaved()
{
    common::FieldReader reader(QByteArray("finished\n"), u"foodout2.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedSummaries(printer, reader, u"Ann"_s);
    QCOMPARE(printer.pages(), QList<QStringList> {firstPageHeading(u"Ann"_s) + endLines(u"Ann"_s)});
    QCOMPARE(printer.fontName(), u"courier new"_s);
    QCOMPARE(printer.fontSize(), 10.0);
}

// N summaries give N + 1 pages, because each summary's closing line ends its page and the end
// lines start a new one. An empty name still prints the name line, with nothing after "printout
// for ".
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

// The file's commas and quotes are not split as fields. A line of blanks prints as empty, and the
// trailing blank of "0 g " is kept. "newpage " with a trailing blank still ends the page. Nothing
// after "finished" is read, so exactly two pages come out.
void TestPrintout::linesOfTheFileArePrintedWhole()
{
    const QList<QStringList> pages = printout("Cheese, mild, sliced  28.35 g\n   \n42\n\"quoted, text\"\n"
                                              "fat                           0 g \nnewpage \nfinished\n"
                                              "not read\n",
                                              u"Ann"_s);
    QCOMPARE(pages.size(), 2);
    // mid(11) skips the first page's heading lines.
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

    // The saved file ends "newpage", "finished" and an empty string, the last left by the final
    // newline.
    QStringList saved = program.resultsText(program.shared.results.txtpath).split(u'\n');
    QCOMPARE(saved.mid(saved.size() - 3), (QStringList {u"newpage"_s, u"finished"_s, QString()}));
    // Dropping the last two entries keeps "newpage" as the last line. printedSummary then drops
    // it, as the printout does.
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
    // indexOf finds the blank before each figure, and + 1 turns it into a 1-based column. The
    // four-blank indent shifts the file's columns 30, 50 and 65 to 34, 54 and 69.
    QCOMPARE(calcium.indexOf(u" 34 mg"_s) + 1, 34);
    QCOMPARE(calcium.indexOf(u" 3.4 %DV"_s) + 1, 54);
    QCOMPARE(calcium.indexOf(u" 4.2 %RDA"_s) + 1, 69);
}

// The text of the lines, their blanks left out: a line continued reads as it was.
QString withoutBlanks(const QStringList &lines)
{
    // All blanks are removed from the joined lines. A line broken at any blank then compares equal
    // to the unbroken one.
    return lines.join(QString()).remove(u' ');
}

// A 200-character name and a food line longer than 80 characters must wrap, yet keep all their
// text and stay on two pages. The printout is made twice: once recorded and once on paper, where
// faultsOnPaper checks it against a width of 84.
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
    // The name line is the second to last line of the heading. Its wrapped parts run up to the
    // next empty line.
    const qsizetype nameAt = heading.size() - 2;
    QCOMPARE(page.mid(0, nameAt), heading.mid(0, nameAt));
    const qsizetype nameEnd = page.indexOf(QString(), nameAt);
    QCOMPARE(withoutBlanks(page.mid(nameAt, nameEnd - nameAt)), withoutBlanks({heading[nameAt]}));
    // After the blank line that ends the heading come the summary's first two lines. The food,
    // which is saved[2], starts three lines past that blank.
    const qsizetype foodAt = nameEnd + 3;
    const qsizetype foodEnd = page.indexOf(u"    Lacking food  40 g"_s, foodAt);
    // foodEnd must be at least two lines past foodAt, so the food line was continued onto a
    // following line.
    QVERIFY(foodEnd > foodAt + 1);
    QCOMPARE(withoutBlanks(page.mid(foodAt, foodEnd - foodAt)), withoutBlanks({saved[2]}));
    // Everything after the food must print as unwrapped lines at the end of the page.
    const QStringList rest = printedSummary(saved).mid(3);
    QCOMPARE(page.mid(page.size() - rest.size()), rest);
    QCOMPARE(pages[1].mid(0, pageHeading.size()), pageHeading);
    QCOMPARE(withoutBlanks(pages[1].mid(pageHeading.size())), withoutBlanks(endLines(name)));
    // The recorded checks above have already run. Only reading the paper copy back is skipped.
    if (printed.paper.isEmpty())
        QSKIP("the printout on paper needs no default printer and pdftotext (poppler-utils) to be read back");
}

// The file lacks both "finished" and a final newline. Its last line prints as far as it goes, and
// the end lines follow on the same page, since no "newpage" came first.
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

// The name dialog's prompt is captured as it opens. Cancelling still prints, with an empty name. A
// single printer must be opened and finished, the program must quit once, the export file must be
// closed and no message may be left on the end window.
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

// The print service supplies no printer here, so the printout is written to foodout.pdf in the
// results folder. The box naming the file must open while quits is still 0, so the program ends
// only after it is closed.
void TestPrintout::withoutAPrinterThePrintoutGoesToAPdfFile()
{
    EndRun program;
    program.shared.openPrinter = [&program] { return openDefaultPrinter(program.shared, fixture::printModule()); };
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

// While the file size is limited to 4096 bytes, the PDF cannot be written and the error is EFBIG.
// Only the name dialog may open. The partial file must be gone, and the program stays at the end
// window with the error shown.
void TestPrintout::pdfThatDoesNotFitTheDiskIsToldAsFailed()
{
    EndRun program;
    program.shared.openPrinter = [&program] { return openDefaultPrinter(program.shared, fixture::printModule()); };
    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    // A box that should not open is closed with the test, not left to wait for the next one.
    const fixture::ModalDialogs dialogs(u"Ann"_s);
    {
        // Room for the results files, written already, but not for the printout.
        const FileSizeLimit limit(4096);
        program.click(window::zendform, u"Command1"_s);
    }

    QCOMPARE(dialogs.names, QStringList {u"inputbox"_s});
    QCOMPARE(program.endMessage(),
             u"The printout could not be completed: The printout could not be written to %1: %2.\n\nClick \"end "
             u"without printing\" to leave the program."_s.arg(QDir::toNativeSeparators(pdf), qt_error_string(EFBIG)));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(program.quits, 0);
}

// The PDF's folder does not exist, so writing fails with ENOENT. The print button is then hidden,
// but "end" still quits.
void TestPrintout::printerThatCannotBeUsedIsReported()
{
    EndRun program;
    const QString pdf = program.temp.filePath(u"no such folder/foodout.pdf"_s);
    program.shared.openPrinter = [pdf] {
        return std::make_unique<common::DevicePrinter>(common::PrintoutPlaces {fixture::printModule(), pdf, QString()},
                                                       u"Tellarin"_s);
    };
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

// The results text file is removed before printing. The failure must be found before the name is
// asked for or a printer is opened.
void TestPrintout::unreadableSummariesAreReported()
{
    EndRun program;
    QVERIFY(QFile::remove(program.shared.results.txtpath));
    const fixture::ModalDialogs opened(u"Ann"_s);
    program.click(window::zendform, u"Command1"_s);
    QCOMPARE(program.quits, 0);
    QCOMPARE(program.printersOpened, 0);
    // No name is asked for a printout that cannot be made.
    QCOMPARE(opened.names, QStringList());
    QVERIFY2(program.endMessage().startsWith(u"The saved results could not be read back for printing: %1 is no "
                                             u"longer there."_s.arg(program.shared.results.txtpath)),
             qPrintable(program.endMessage()));
}

// A %1 in told is filled with the PDF's path. Each row's text is matched by fixture::says, which
// is given both the path and the queue.
void TestPrintout::theEndTellsWhatThePrinterDid_data()
{
    QTest::addColumn<PrinterAtTheEnd>("printer");
    QTest::addColumn<QString>("box"); // the box's name; empty when none opens
    QTest::addColumn<QString>("told"); // as fixture::says() reads it
    QTest::addColumn<bool>("onThePrinter"); // the printout is a job of the queue
    using P = PrinterAtTheEnd;
    QTest::newRow("accepting") << P::accepting << QString() << QString() << true;
    QTest::newRow("rejecting")
        << P::rejecting << u"printoutfile"_s
        << u"Nothing was printed: the printer Classroom refused the printout, saying: %2\n\nThe printout has been "
           u"saved as\n%1"_s
        << false;
    QTest::newRow("stopped")
        << P::stopped << u"printoutwaits"_s
        << u"The printer Classroom is stopped (Out of paper). The printout waits there as job 1 and "
           u"is printed when the printer is started again."_s
        << true;
    QTest::newRow("deleted before the end")
        << P::deleted << u"printoutfile"_s
        << u"The default printer Classroom no longer exists.\n\nThe printout has been saved as\n%1"_s << false;
    QTest::newRow("no scheduler") << P::noScheduler << u"printoutfile"_s
                                  << u"The print service does not answer, so nothing could be printed on the default "
                                     u"printer Classroom.\n\nThe printout has been saved as\n%1"_s
                                  << false;
}

// The scheduler is set up before the run, and a non-empty failure() means it could not start. Each
// case sets the queue's state just before printing. This uses CUPS's cupsreject, cupsdisable with
// a reason, lpadmin -x to delete the queue, or a stopped scheduler.
void TestPrintout::theEndTellsWhatThePrinterDid()
{
    QFETCH(PrinterAtTheEnd, printer);
    QFETCH(QString, box);
    QFETCH(QString, told);
    QFETCH(bool, onThePrinter);

    fixture::TestScheduler scheduler;
    QVERIFY2(scheduler.failure().isEmpty(), qPrintable(scheduler.failure()));
    EndRun program;
    program.printOnTheDefaultPrinter();
    // The user's own settings name the default printer, which outlives the printer itself.
    QVERIFY(QDir(program.home.path()).mkpath(u".cups"_s));
    // The default printer is named in the user's lpoptions under the test home. The name then
    // remains after lpadmin -x removes the queue.
    fixture::writeFile(program.home.filePath(u".cups/lpoptions"_s), "Default Classroom\n");
    switch (printer) {
    case PrinterAtTheEnd::accepting:
        break;
    case PrinterAtTheEnd::rejecting:
        QVERIFY(scheduler.command(u"cupsreject"_s, {scheduler.queue()}));
        break;
    case PrinterAtTheEnd::stopped:
        QVERIFY(scheduler.command(u"cupsdisable"_s, {u"-r"_s, u"Out of paper"_s, scheduler.queue()}));
        break;
    case PrinterAtTheEnd::deleted:
        QVERIFY(scheduler.command(u"lpadmin"_s, {u"-x"_s, scheduler.queue()}));
        break;
    case PrinterAtTheEnd::noScheduler:
        scheduler.stop();
        break;
    }

    // The callback records program.quits as each dialog opens. A 0 for every dialog proves that
    // each box opened before the program quit.
    const fixture::ModalDialogs dialogs(u"Ann"_s, [&program] { return program.quits; });
    clickPrint(program);

    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    const QStringList dialogsOpened = box.isEmpty() ? QStringList {u"inputbox"_s} : QStringList {u"inputbox"_s, box};
    QCOMPARE(dialogs.names, dialogsOpened);
    if (!told.isEmpty())
        QVERIFY2(fixture::says(dialogs.told().value(0), told, pdf, scheduler.queue()),
                 qPrintable(dialogs.told().value(0)));
    // Closing the box ends the run, as a printout does.
    QCOMPARE(dialogs.counts, QList<int>(dialogsOpened.size(), 0));
    QCOMPARE(program.quits, 1);
    QCOMPARE(program.endMessage(), QString());

    // The PDF file exists exactly when the printout did not reach the queue.
    QCOMPARE(QFile::exists(pdf), !onThePrinter);
    const QByteArray printout = onThePrinter ? scheduler.document(1) : fixture::readFile(pdf);
    // Jobs are not asked for when the queue is deleted or the scheduler is stopped.
    if (printer != PrinterAtTheEnd::deleted && printer != PrinterAtTheEnd::noScheduler)
        QCOMPARE(scheduler.jobs(), onThePrinter ? QList<int> {1} : QList<int>());
    if (printer == PrinterAtTheEnd::stopped)
        QCOMPARE(scheduler.waitingJobs(), QList<int> {1});
    const QList<QStringList> pages = fixture::pdfPages(printout);
    if (pages.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printout back");
    QCOMPARE(pages, fixture::asPrinted(printedPages(u"Ann"_s)));
    // The queue's own paper, or the file's.
    QCOMPARE(fixture::pdfPageSize(printout),
             onThePrinter || printer == PrinterAtTheEnd::rejecting ? QSizeF(612, 792) : QSizeF(595, 842));
}

// The whole results folder is removed after the summary is saved. Pressing "end" must report both
// the failed save of the meals' foods and that the results are not kept. Print then asks no name
// and opens no printer, and "end" still quits.
void TestPrintout::aVanishedResultsFolderIsToldAtTheEnd()
{
    Run program;
    program.addFood(7, 150, 2);
    program.toSummary();
    program.summarise(2);
    program.click(window::ymeals, u"savethese"_s);
    const QString folder = QDir::toNativeSeparators(program.temp.path());
    QVERIFY(QDir(program.temp.path()).removeRecursively());
    int printersOpened = 0;
    program.shared.openPrinter = [&printersOpened] {
        ++printersOpened;
        return std::make_unique<fixture::RecordingPrinter>();
    };
    program.click(window::ymeals, u"end"_s);

    auto *message = program.control<QLabel>(window::zendform, u"endmessage"_s);
    QVERIFY(message && message->isVisible());
    QCOMPARE(message->text(),
             u"The foods of the meals could not be saved (the folder %1 is no longer there).\n\nThe saved results are "
             u"not kept (the folder %1 is no longer there), so they cannot be printed."_s.arg(folder));
    // Nothing is said to be saved that is not.
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), QStringList());

    // No name is asked for a printout that cannot be made.
    const fixture::ModalDialogs dialogs;
    clickPrint(program);
    QCOMPARE(dialogs.names, QStringList());
    QCOMPARE(printersOpened, 0);
    // The message from pressing print is appended to the earlier text, so only its ending is
    // compared.
    QVERIFY2(message->text().endsWith(
                 u"The saved results could not be read back for printing: the folder %1 is no "
                 u"longer there.\n\nClick \"end without printing\" to leave the program."_s.arg(folder)),
             qPrintable(message->text()));
    clickOnTheEndWindow(program, u"end"_s);
    QCOMPARE(program.quits, 1);
}

// The file size is limited to 300 bytes past the first saved summary, so the second summary is cut
// short while it is written. The write error stays in summariesFile's errorString. The printout
// then shows the first summary whole and as much of the second as was written, followed by a note
// and the end lines.
void TestPrintout::aPrintoutOfSummariesCutShortSaysSo()
{
    Run program;
    program.addFood(7, 150, 2);
    program.addFood(12, 40, 2);
    program.toSummary();
    program.summarise(2);
    program.click(window::ymeals, u"savethese"_s);
    const qint64 saved = QFileInfo(program.shared.results.txtpath).size();
    {
        // The disk fills in the middle of the second summary.
        const FileSizeLimit limit(saved + 300);
        program.click(window::ymeals, u"savethese"_s);
    }
    const QString error = program.shared.results.summariesFile.errorString();
    QCOMPARE(error, u"%1 could not be written: %2"_s.arg(program.shared.results.txtpath, qt_error_string(EFBIG)));
    fixture::RecordingPrinter *recorded = nullptr;
    program.shared.openPrinter = [&recorded] {
        auto printer = std::make_unique<fixture::RecordingPrinter>();
        recorded = printer.get();
        return printer;
    };
    program.click(window::ymeals, u"end"_s);
    analysisfixture::answerNameDialog(u"Ann"_s);
    clickPrint(program);

    QCOMPARE(program.quits, 1);
    QVERIFY(recorded);
    const QList<QStringList> pages = recorded->pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0], firstPageHeading(u"Ann"_s) + printedMealTwo());
    // What the file kept of the second summary, then the end lines after the failure.
    const QStringList last = pages[1];
    QCOMPARE(last.mid(0, pageHeading.size()), pageHeading);
    // The note, over as many lines as its path needs, after a blank line and before the end lines.
    const QStringList end = endLines(u"Ann"_s);
    QCOMPARE(last.mid(last.size() - end.size()), end);
    // The note is indented and may wrap over several lines when the path is long. Those lines are
    // joined with blanks and normalised before comparing.
    const qsizetype note = last.indexOf(QRegularExpression(u" {4}This printout is incomplete: .*"_s));
    QVERIFY(note > 0);
    QCOMPARE(last.value(note - 1), QString());
    QCOMPARE(last.mid(note, last.size() - end.size() - note).join(u' ').simplified(),
             (u"This printout is incomplete: "_s + error).simplified());
    // More than five lines past the page heading means part of the second summary reached the
    // paper.
    QVERIFY2(last.size() > pageHeading.size() + 5, "nothing of the second summary was printed");
}

// "end" must neither open a printer nor change the exported CSV. It must close the export file,
// and the export must still begin with meal 1.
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

// Closing the end window counts as "end without printing".
void TestPrintout::closeBoxOfTheEndWindowEndsWithoutPrinting()
{
    EndRun program;
    QVERIFY(program.windows->find(window::zendform)->close());
    QCOMPARE(program.quits, 1);
    QCOMPARE(program.printersOpened, 0);
    QVERIFY(!program.shared.results.exportFile.isOpen());
}

// The analysis window's close box is refused (close returns false). Instead, the end window is
// shown and the meals are exported, as "end" would do. Nothing was saved as a summary, so the
// results text holds only "finished".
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

// QTEST_MAIN creates the application object that the windows and dialogs of these tests need.
QTEST_MAIN(TestPrintout)
#include "test_printout.moc"
