// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenbyfixture.h"

#include "../common/filesizelimit.h"
#include "../common/testscheduler.h"

#include "quenby/mainwindow/dataload.h"
#include "quenby/mainwindow/form1.h"
#include "quenby/mainwindow/resultssections.h"

#include "common/text/resultsfolder.h"
#include "common/ui/deviceprinter.h"
#include "common/ui/picturebox.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <memory>

using namespace quenby;
using namespace Qt::StringLiterals;
using fixture::mainWindowText;
using fixture::saveSection;

namespace {

// The six study buttons, hidden before the data are loaded, shown after a good load and hidden
// again once the program is ending.
const QStringList studyButtonNames {u"gobrowse"_s,  u"addbyno"_s, u"goactivity"_s,
                                    u"goprotreq"_s, u"goprotq"_s, u"gosources"_s};

// Returns false for a control that is missing as well as for a hidden one, so a misspelt name
// passes every !shown check.
bool shown(const fixture::Program &program, const QString &name)
{
    const QWidget *control = program.control<QWidget>(window::Form1, name);
    return control && control->isVisible();
}

// Clicks "End the program", then the option of what to print.
void endTheProgramChoosing(fixture::Program &program, const QString &printOption)
{
    // Command1 is "End the program". Option6 prints everything, Option7 the meal summaries and
    // Option8 nothing.
    program.click(quenby::window::Form1, u"Command1"_s);
    program.click(quenby::window::Form1, printOption);
}

// A run that prints on the default printer, with a diary section saved, at the end with
// everything chosen for the printout.
void endWithADiaryForTheDefaultPrinter(fixture::Program &program)
{
    // The lambda holds a reference to program, so it must not outlive it. It is set before load()
    // so that every printer opened in the run comes from it.
    program.shared.openPrinter = [&program] { return openDefaultPrinter(program.shared, fixture::printModule()); };
    program.load();
    // A saved diary section gives the printout something to hold.
    saveSection(program.shared, section::diary, u"diary line"_s);
    endTheProgramChoosing(program, u"Option6"_s);
}

// When this run saved nothing, printing everything opens no printer, and the program ends.
void endPrintingEverythingWithNothingSaved(fixture::Program &program)
{
    endTheProgramChoosing(program, u"Option6"_s);
    // Command2 carries out the print choice and ends the program: no printer opened, and exactly
    // one quit.
    program.click(quenby::window::Form1, u"Command2"_s);
    QCOMPARE(program.printersOpened, 0);
    QCOMPARE(program.quits, 1);
}

} // namespace

// Each test builds its own fixture::Program, with its own data, temp and home folders.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void loadSetsTheDefaultsAndTheIntroduction();
    void choicesComeInTheirOrder();
    void theLastDatabaseClickedIsLoaded();
    void dataLoadShowsTheStudiesAndWhereResultsGo();
    void foodCountIsTheLastRecordRead();
    void referenceChoiceSelectsTheBlock_data();
    void referenceChoiceSelectsTheBlock();
    void resultsMoveHomeWhenTempIsMissing();
    void studyButtons_data();
    void studyButtons();
    void comingBackShowsTheWindowAsLeft();
    void aFailedLoadIsReportedAndTheProgramStillEnds_data();
    void aFailedLoadIsReportedAndTheProgramStillEnds();
    void noFolderForTheResults();
    void endTheProgramClosesTheFilesAndOffersThePrint();
    void aFullDiskIsReportedAtTheEnd();
    void thePictureChoosesNotToPrint();
    void endingBeforeTheLoadPrintsNothing();
    void printingTheSavedResults();
    void cancellingTheNameDialogLeavesTheNameEmpty();
    void withoutAPrinterThePrintoutIsAPdf();
    void aPdfThatDoesNotFitTheDiskIsToldAsFailed();
    void aPrinterThatFailsIsReported();
    void closeBoxEndsTheRunWithNothingLost();
    void theDataComeFromOneFolder_data();
    void theDataComeFromOneFolder();
    void aSecondStartIsToldAndTouchesNothing();
};

void TestMainWindow::loadSetsTheDefaultsAndTheIntroduction()
{
    fixture::Program program;
    // start() shows the start-up choices only; the checks below need no data load.
    program.start();
    const Shared &s = program.shared;
    QCOMPARE(s.person.persontype, PersonKind::man);
    QCOMPARE(s.person.age, 25);
    QCOMPARE(s.person.height, 172);
    QCOMPARE(s.person.weight.shown(), common::Value(67));
    // The diary starts with all 24 hours in the second activity class and no minutes anywhere.
    QCOMPARE(s.diary.acthours, (PerActivityClass<int> {0, 24, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(s.diary.actmins, (PerActivityClass<int> {}));
    QVERIFY(!fixture::isBusyPointer());

    // The introduction is already in Picture7 at start-up, yet the box stays hidden until the data
    // are loaded.
    QCOMPARE(mainWindowText(program, u"Picture7"_s),
             u"As you use this program, you will be offered the chance of saving the results of\n"
             "your investigations to print - when you finish you will be offered the chance to\n"
             "print the saved results or not, as you choose."_s);
    QCOMPARE(mainWindowText(program, u"Picture2"_s),
             u"This area is only\nvisible if you are\nusing a high screen\nresolution.\n\n"
             "All the essential\ninformation will be in\nthe box to the left\n\n"
             "This area will contain\nadditional information,\nand sometimes pictures.\n\n"
             "Even if you can see an\narea to the right of, and\nbelow this area, using\na very high screen\n"
             "resolution, it will not\ncontain any information."_s);
    QVERIFY(!shown(program, u"Picture7"_s));
    QCOMPARE(program.windows->find(window::Form1)->windowTitle(), u"Quenby"_s);
    QCOMPARE(program.control<QLabel>(window::Form1, u"Label3"_s)->text(), u"Quenby"_s);
}

void TestMainWindow::choicesComeInTheirOrder()
{
    fixture::Program program;
    program.start();
    // Only the database frame and the way out show at first; both OKs and all study buttons wait.
    QVERIFY(shown(program, u"Frame1"_s));
    QVERIFY(!shown(program, u"Frame2"_s));
    QVERIFY(!shown(program, u"Command4"_s));
    QVERIFY(shown(program, u"Command1"_s));
    for (const QString &button : studyButtonNames)
        QVERIFY(!shown(program, button));
    QCOMPARE(program.control<QGroupBox>(window::Form1, u"Frame1"_s)->title(),
             u"You may use one of these two databases of nutrient analysis of foods"_s);
    QCOMPARE(program.control<QRadioButton>(window::Form1, u"Option1"_s)->text(),
             u"The data for 856 foods from the authors' selection of 856 foods from the USDA National Nutrient "
             "Database for Standard Reference, Release 24 (US Department of Agriculture, Agricultural Research "
             "Service, 2011)"_s);
    QVERIFY(program.control<QRadioButton>(window::Form1, u"Option2"_s)
                ->text()
                .startsWith(u"The data for 470 foods from "_s));

    // A click sets the database choice at once and shows Command4.
    program.click(window::Form1, u"Option1"_s);
    QCOMPARE(program.shared.dbchoice, Database::foods856);
    QVERIFY(shown(program, u"Command4"_s));
    // Command4 replaces the database frame with the reference frame.
    program.click(window::Form1, u"Command4"_s);
    QVERIFY(!shown(program, u"Frame1"_s));
    QVERIFY(shown(program, u"Frame2"_s));
    QCOMPARE(program.control<QGroupBox>(window::Form1, u"Frame2"_s)->title(),
             u"You may use one of the following sets of Reference Intakes to evaluate meals and diets"_s);
    QVERIFY(!shown(program, u"Command5"_s));
    const QStringList captions {u"UK Reference Nutrient Intakes (RNI - 1991)"_s,
                                u"USA Recommended Dietary Allowances (RDA - 1989)"_s,
                                u"EU Population Reference Intakes (PRI - 1993)"_s};
    // Option3, Option4 and Option5 carry the UK, USA and EU captions in that order.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(program.control<QRadioButton>(window::Form1, u"Option%1"_s.arg(3 + k))->text(), captions[k]);
    // The reference set follows the last click: EU, then USA.
    program.click(window::Form1, u"Option5"_s);
    QCOMPARE(program.shared.refset, ReferenceSet::eu);
    program.click(window::Form1, u"Option4"_s);
    QCOMPARE(program.shared.refset, ReferenceSet::usa);
    QVERIFY(shown(program, u"Command5"_s));
    // Nothing is loaded until the second "OK".
    QCOMPARE(program.shared.foodcount, 0);
    QVERIFY(program.shared.txtpath.isEmpty());
}

void TestMainWindow::theLastDatabaseClickedIsLoaded()
{
    // Two composition files, one holding food 856 and the other food 470, so the count tells which
    // one was read.
    fixture::Program program(fixture::compositionFile({fixture::food(856)}),
                             fixture::compositionFile({fixture::food(470)}));
    program.start();
    // Option2 clicked after Option1 leaves the 470-food database chosen. Only its file is read:
    // the count is 470, and row 856 stays empty.
    program.click(window::Form1, u"Option1"_s);
    program.click(window::Form1, u"Option2"_s);
    QCOMPARE(program.shared.dbchoice, Database::foods470);
    program.click(window::Form1, u"Command4"_s);
    program.click(window::Form1, u"Option3"_s);
    program.click(window::Form1, u"Command5"_s);
    QCOMPARE(program.shared.foodcount, 470);
    QVERIFY(program.shared.foodtab.at(856, col::name).isEmpty());
}

void TestMainWindow::dataLoadShowsTheStudiesAndWhereResultsGo()
{
    fixture::Program program;
    program.load();
    const Shared &s = program.shared;
    QVERIFY(!shown(program, u"Frame2"_s));
    // Picture1 is hidden after a good load yet keeps its wait message.
    QVERIFY(!shown(program, u"Picture1"_s));
    QCOMPARE(mainWindowText(program, u"Picture1"_s), u"Please wait while the data files are read into memory"_s);
    QVERIFY(shown(program, u"Picture7"_s));
    QVERIFY(shown(program, u"Picture8"_s));
    for (const QString &button : studyButtonNames)
        QVERIFY2(shown(program, button), qPrintable(button));
    QVERIFY(shown(program, u"Label1"_s));
    QCOMPARE(program.control<QLabel>(window::Form1, u"Label1"_s)->text(),
             u"You have information about the composition of 3 foods"_s);
    QVERIFY(!fixture::isBusyPointer());

    // With temp present, both results files go there.
    QCOMPARE(s.txtpath, program.temp.filePath(u"foodout.txt"_s));
    QCOMPARE(s.csvpath, program.temp.filePath(u"foodout.csv"_s));
    // The line of the two paths continues on the next lines where it passes the box's width.
    const auto *results = program.control<common::PictureBox>(window::Form1, u"Picture8"_s);
    // The first line is empty and the last is the note on erasing. The lines between are the
    // paths' sentence, wrapped: each continuation starts with two spaces and then a non-space, and
    // joining them with single spaces must give the sentence back. Each line must also fit the
    // box's width in its own font.
    QStringList lines = results->lines();
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.takeFirst(), QString());
    QCOMPARE(lines.takeLast(), u"  These files are erased and created again each time the program is started."_s);
    const QFontMetrics metrics(results->textFont());
    QString joined = lines.first();
    for (const QString &continued : lines.mid(1)) {
        QVERIFY2(continued.startsWith(u"  "_s) && continued.at(2) != u' ', qPrintable(continued));
        joined += u' ' + continued.mid(2);
    }
    QCOMPARE(joined, u"  The results you save to print are saved in  %1 and %2"_s.arg(s.txtpath, s.csvpath));
    for (const QString &line : std::as_const(lines))
        QVERIFY2(metrics.horizontalAdvance(line) <= results->width(), qPrintable(line));
    // Both results files stay open for the studies. The text file starts empty, and the CSV file
    // holds only its heading line.
    QVERIFY(s.resultsFile.isOpen());
    QVERIFY(s.exportFile.isOpen());
    QCOMPARE(fixture::readFile(s.txtpath), QByteArray());
    QCOMPARE(fixture::readFile(s.csvpath), exportHeading().toUtf8() + '\n');
    // Meal total rows start at zero, while row 0 and column 0 stay empty.
    QCOMPARE(s.mealtot.at(5, col::kcal), common::Value(0));
    QVERIFY(s.mealtot.at(0, col::kcal).isEmpty());
    QVERIFY(s.mealtot.at(5, 0).isEmpty());
    // The amino acid names and the food names come from the fixture files, record by record.
    QCOMPARE(s.aafoodname[0].toText(), u"record 0"_s);
    QCOMPARE(s.foodtab.at(3, col::name).toText(), u"food 3"_s);
}

void TestMainWindow::foodCountIsTheLastRecordRead()
{
    // Foods 600 and then 300: the count shown is 300, the last record read, not the largest.
    fixture::Program program(fixture::compositionFile({fixture::food(600), fixture::food(300)}));
    program.load();
    QCOMPARE(program.control<QLabel>(window::Form1, u"Label1"_s)->text(),
             u"You have information about the composition of 300 foods"_s);
}

void TestMainWindow::referenceChoiceSelectsTheBlock_data()
{
    QTest::addColumn<ReferenceSet>("refset");
    QTest::newRow("UK") << ReferenceSet::uk;
    QTest::newRow("USA") << ReferenceSet::usa;
    QTest::newRow("EU") << ReferenceSet::eu;
}

void TestMainWindow::referenceChoiceSelectsTheBlock()
{
    QFETCH(ReferenceSet, refset);
    fixture::Program program;
    const int block = blockOf(refset);
    program.load(2, block);
    QCOMPARE(program.shared.refset, refset);
    // Two cells, (1, 1) and (19, 14), must match the fixture's value for the chosen block, so that
    // block was read and not another.
    QCOMPARE(program.shared.refint.at(1, 1).toNumber(), fixture::referenceValue(block, 1, 1));
    QCOMPARE(program.shared.refint.at(19, 14).toNumber(), fixture::referenceValue(block, 19, 14));
}

void TestMainWindow::resultsMoveHomeWhenTempIsMissing()
{
    fixture::Program program;
    // The variable named temp points to a folder that does not exist, so the results fall back to
    // the home folder, and the load still succeeds.
    qputenv("temp", program.temp.filePath(u"no such folder"_s).toUtf8());
    program.load();
    QCOMPARE(program.shared.txtpath, program.home.filePath(u"foodout.txt"_s));
    QCOMPARE(program.shared.csvpath, program.home.filePath(u"foodout.csv"_s));
    QVERIFY(mainWindowText(program, u"Picture8"_s).contains(program.home.filePath(u"foodout.txt"_s)));
    QVERIFY(shown(program, u"gobrowse"_s));
    QVERIFY(!shown(program, u"Picture1"_s));
}

void TestMainWindow::studyButtons_data()
{
    // mainStaysVisible is true only for nutrient sources. Every other study hides the main window
    // but leaves it loaded.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("mainStaysVisible");
    QTest::newRow("supermarket") << u"gobrowse"_s << window::browse1 << false;
    QTest::newRow("food by number") << u"addbyno"_s << window::addfood << false;
    QTest::newRow("energy needs") << u"goactivity"_s << window::person << false;
    QTest::newRow("protein requirements") << u"goprotreq"_s << window::protreq << false;
    QTest::newRow("protein quality") << u"goprotq"_s << window::protq << false;
    QTest::newRow("nutrient sources") << u"gosources"_s << window::source << true;
}

void TestMainWindow::studyButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(bool, mainStaysVisible);
    fixture::Program program;
    program.load();
    program.click(window::Form1, button);
    QVERIFY(fixture::isVisible(*program.windows, target));
    QCOMPARE(fixture::isVisible(*program.windows, window::Form1), mainStaysVisible);
    QVERIFY(fixture::isLoaded(*program.windows, window::Form1));
    QVERIFY(!fixture::isBusyPointer());
}

void TestMainWindow::comingBackShowsTheWindowAsLeft()
{
    fixture::Program program;
    program.load();
    common::Form *main = program.windows->find(window::Form1);
    // Opening the person study, changing the shared values, then showing Form1 before unloading
    // the person window, as a study does when it goes back.
    program.click(window::Form1, u"goactivity"_s);
    // The study changes the person under study, then goes back to the main menu.
    program.shared.person.weight = BodyWeight::masked(70, u"###.0");
    program.shared.person.age = 40;
    program.shared.diary.acthours[1] = 20;
    program.windows->show(window::Form1);
    program.windows->unload(window::person);
    // The same Form1 object comes back, with its study buttons and the values the study changed.
    QCOMPARE(program.windows->find(window::Form1), main);
    for (const QString &button : studyButtonNames)
        QVERIFY(shown(program, button));
    QVERIFY(shown(program, u"Label1"_s));
    QCOMPARE(program.shared.person.weight.shown(), common::Value(u"70.0"_s));
    QCOMPARE(program.shared.person.age, 40);
    QCOMPARE(program.shared.diary.acthours[1], 20);
}

void TestMainWindow::aFailedLoadIsReportedAndTheProgramStillEnds_data()
{
    QTest::addColumn<QString>("file");
    // Rows with empty contents delete the file instead of writing it.
    QTest::addColumn<QByteArray>("contents"); // empty: the file is missing
    QTest::addColumn<QString>("message");
    QTest::newRow("composition file missing")
        << u"mtwcomp.csv"_s << QByteArray() << u"mtwcomp.csv could not be opened"_s;
    QTest::newRow("no end record")
        << u"mtwcomp.csv"_s << fixture::compositionFile({fixture::food(1)}, false)
        << u"mtwcomp.csv, line 3: the file ends where a food number or the end record 9000 was expected"_s;
    QTest::newRow("number out of range")
        << u"mtwcomp.csv"_s << fixture::compositionFile({fixture::food(2500)})
        << u"mtwcomp.csv, line 2: the food number should be a whole number from 0 to 2000"_s;
    // referenceFile(0) ends before the UK block's first group label.
    QTest::newRow("reference intakes short")
        << u"rdatab.csv"_s << fixture::referenceFile(0)
        << u"rdatab.csv, line 2: the file ends where the label of population group 1 of the UK block was expected"_s;
    QTest::newRow("amino acids missing") << u"aacomp.csv"_s << QByteArray() << u"aacomp.csv could not be opened"_s;
}

void TestMainWindow::aFailedLoadIsReportedAndTheProgramStillEnds()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    fixture::Program program;
    if (contents.isEmpty())
        QVERIFY(QFile::remove(program.data.filePath(file)));
    else
        fixture::writeFile(program.data.filePath(file), contents);
    program.load();
    QVERIFY(shown(program, u"Picture1"_s));
    // The report box wraps its text, so newlines become spaces before the phrases are searched.
    const QString report = mainWindowText(program, u"Picture1"_s).replace(u'\n', u' ');
    QVERIFY2(report.startsWith(u"The data files could not be read into memory:"_s), qPrintable(report));
    QVERIFY2(report.contains(message), qPrintable(report));
    for (const QString &button : studyButtonNames)
        QVERIFY(!shown(program, button));
    QVERIFY(!shown(program, u"Label1"_s));
    QVERIFY(!fixture::isBusyPointer());
    // The data are read before any results file is made: a refused one makes none.
    QVERIFY(program.shared.txtpath.isEmpty());
    QVERIFY(!mainWindowText(program, u"Picture8"_s).contains(u"are saved in"_s));
    QCOMPARE(QDir(program.temp.path()).entryList({u"foodout.txt"_s, u"foodout.csv"_s}, QDir::Files), QStringList());

    // Ending still works after a failed load: no results file is open, and choosing to print
    // nothing quits once.
    program.click(window::Form1, u"Command1"_s);
    QVERIFY(!program.shared.resultsFile.isOpen());
    program.click(window::Form1, u"Option8"_s);
    program.click(window::Form1, u"Command2"_s);
    QCOMPARE(program.quits, 1);
}

void TestMainWindow::noFolderForTheResults()
{
    fixture::Program program;
    // Both temp and HOME point to missing folders, so neither place can hold the lock file
    // quenby.lock.
    qputenv("temp", program.temp.filePath(u"no such folder"_s).toUtf8());
    qputenv("HOME", program.home.filePath(u"nor this one"_s).toUtf8());
    program.load();
    const QString report = mainWindowText(program, u"Picture1"_s).replace(u'\n', u' ');
    // The data files were read first: the message tells of the results files alone, and where.
    const QString heading = u"The results files could not be created, neither in %1 nor in %2:"_s.arg(
        program.temp.filePath(u"no such folder"_s), program.home.filePath(u"nor this one"_s));
    // The data were read, so the report names only the results files, with both folders and the
    // lock file in each.
    QVERIFY2(report.startsWith(heading), qPrintable(report));
    QVERIFY2(!report.contains(u"read into memory"_s), qPrintable(report));
    QVERIFY2(report.contains(u"no such folder/quenby.lock could not be created"_s), qPrintable(report));
    QVERIFY2(report.contains(u"nor this one/quenby.lock could not be created"_s), qPrintable(report));
    QVERIFY(!shown(program, u"gobrowse"_s));
    // With no results file there is nothing to print.
    endPrintingEverythingWithNothingSaved(program);
}

void TestMainWindow::endTheProgramClosesTheFilesAndOffersThePrint()
{
    fixture::Program program;
    program.load();
    // Command1 closes both results files and replaces the studies with the print choices in
    // Frame3. Label1 and Picture8 stay shown.
    program.click(window::Form1, u"Command1"_s);
    QVERIFY(!program.shared.resultsFile.isOpen());
    QVERIFY(!program.shared.exportFile.isOpen());
    QVERIFY(shown(program, u"Frame3"_s));
    QCOMPARE(program.control<QGroupBox>(window::Form1, u"Frame3"_s)->title(), u"Select one of the following options"_s);
    QVERIFY(!shown(program, u"Picture7"_s));
    QVERIFY(!shown(program, u"Command1"_s));
    for (const QString &button : studyButtonNames)
        QVERIFY(!shown(program, button));
    QVERIFY(shown(program, u"Label1"_s));
    QVERIFY(shown(program, u"Picture8"_s));

    auto *main = program.windows->find<quenby::Form1>(window::Form1);
    // Command2 stays hidden until a print option is picked. Each option sets printchoice and shows
    // it.
    QVERIFY(!shown(program, u"Command2"_s));
    const std::pair<QString, PrintChoice> options[] {{u"Option6"_s, PrintChoice::all},
                                                     {u"Option7"_s, PrintChoice::mealSummaries},
                                                     {u"Option8"_s, PrintChoice::nothing}};
    for (const auto &[option, choice] : options) {
        program.click(window::Form1, option);
        QCOMPARE(main->printchoice, choice);
        QVERIFY(shown(program, u"Command2"_s));
    }
    // Option8, the last clicked, prints nothing, so no printer is opened.
    program.click(window::Form1, u"Command2"_s);
    QCOMPARE(program.printersOpened, 0);
    QCOMPARE(program.quits, 1);
}

void TestMainWindow::aFullDiskIsReportedAtTheEnd()
{
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    fixture::Program program;
    program.load();
    // The disk fills while a study saves its section.
    QVERIFY(program.shared.resultsFile.create(u"/dev/full"_s));
    saveSection(program.shared, section::diary, u"diary line"_s);
    // The write failure is told only at the end, at the close of Picture8's text, and the print
    // choices are still offered.
    program.click(window::Form1, u"Command1"_s);
    const QString text = mainWindowText(program, u"Picture8"_s);
    QVERIFY2(
        text.endsWith(u"  Not everything could be saved: /dev/full could not be written: No space left on device"_s),
        qPrintable(text));
    QVERIFY(shown(program, u"Frame3"_s));
}

void TestMainWindow::thePictureChoosesNotToPrint()
{
    fixture::Program program;
    program.load();
    auto *picture = program.control<QWidget>(window::Form1, u"Picture3"_s);
    // A click on Picture3 sets the choice to print nothing before the end is chosen; Command2
    // appears only once Command1 shows Frame3.
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(program.windows->find<quenby::Form1>(window::Form1)->printchoice, PrintChoice::nothing);
    QVERIFY(!shown(program, u"Command2"_s)); // inside the hidden frame
    program.click(window::Form1, u"Command1"_s);
    QVERIFY(shown(program, u"Command2"_s));
    program.click(window::Form1, u"Command2"_s);
    QCOMPARE(program.printersOpened, 0);
    QCOMPARE(program.quits, 1);
}

void TestMainWindow::endingBeforeTheLoadPrintsNothing()
{
    fixture::Program program;
    // A results file of an earlier run is not this run's.
    fixture::writeFile(program.temp.filePath(u"foodout.txt"_s), " 3 \nan earlier run\n");
    program.start();
    endPrintingEverythingWithNothingSaved(program);
}

void TestMainWindow::printingTheSavedResults()
{
    fixture::Program program;
    program.load();
    // Food and meal sections are saved, but Option7 prints only the meal summaries.
    saveSection(program.shared, section::food, u"food line"_s);
    saveSection(program.shared, section::meal, u"meal line"_s);
    endTheProgramChoosing(program, u"Option7"_s);
    // The name is answered before Command2, which asks for it.
    fixture::answerNameDialog(u"Ann Other"_s);
    program.click(window::Form1, u"Command2"_s);

    QCOMPARE(program.quits, 1);
    QCOMPARE(program.printersOpened, 1);
    QCOMPARE(program.printed.fontName(), u"courier"_s);
    QCOMPARE(program.printed.fontSize(), 10.0);
    QVERIFY(program.printed.isFinished());
    const QList<QStringList> &pages = program.printed.pages();
    QCOMPARE(pages.size(), 1);
    const QStringList &page = pages[0];
    QCOMPARE(page[1], u"         Quenby : page 1 of printout for Ann Other"_s);
    QCOMPARE(page.count(u"         food line 1"_s), 0); // the food section is left out
    QCOMPARE(page[3], u"         meal line 1"_s);
    QCOMPARE(page[37], u"         meal line 35"_s);
    QCOMPARE(page[40], u"         End of printout for Ann Other"_s);
    QVERIFY(!fixture::isBusyPointer());
}

void TestMainWindow::cancellingTheNameDialogLeavesTheNameEmpty()
{
    fixture::Program program;
    program.load();
    endTheProgramChoosing(program, u"Option6"_s);
    fixture::answerNameDialog(QString());
    program.click(window::Form1, u"Command2"_s);
    QCOMPARE(program.quits, 1);
    // value() returns an empty string for a missing page or row, so a missing printout fails the
    // comparison instead of reading out of range.
    QCOMPARE(program.printed.pages().value(0).value(1), u"         Quenby : page 1 of printout for "_s);
}

void TestMainWindow::withoutAPrinterThePrintoutIsAPdf()
{
    fixture::Program program;
    // The default printer with the fixture's print module falls back to a PDF in temp. The box
    // named printoutfile tells its path and is accepted.
    endWithADiaryForTheDefaultPrinter(program);
    fixture::answerNameDialog(u"Ann"_s);
    QString told;
    fixture::onNextModal(
        [&told](QWidget *box) {
            told = static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->accept();
        },
        u"printoutfile"_s);
    program.click(window::Form1, u"Command2"_s);
    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    QVERIFY2(told.contains(pdf), qPrintable(told));
    // The file must start with the PDF header.
    QVERIFY(fixture::readFile(pdf).startsWith("%PDF"));
    QCOMPARE(program.quits, 1);
}

void TestMainWindow::aPdfThatDoesNotFitTheDiskIsToldAsFailed()
{
    fixture::Program program;
    endWithADiaryForTheDefaultPrinter(program);
    // After the name, the box that tells how the printout went, whichever it is.
    auto told = std::make_shared<QStringList>();
    fixture::onNextModal([told](QWidget *dialog) {
        fixture::answerName(dialog, u"Ann"_s);
        fixture::onNextModal([told](QWidget *box) {
            *told << box->objectName() << static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->accept();
        });
    });
    {
        // Room for the results files, closed already, but not for the printout.
        const FileSizeLimit limit(4096);
        program.click(window::Form1, u"Command2"_s);
    }
    const QString pdf = program.temp.filePath(u"foodout.pdf"_s);
    QCOMPARE(*told,
             (QStringList {u"printfailure"_s,
                           u"The saved results could not be printed: The printout could not "
                           u"be written to %1: %2.\n\nThey are kept in %3."_s.arg(pdf, qt_error_string(EFBIG),
                                                                                  program.shared.txtpath)}));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(program.quits, 1);
}

void TestMainWindow::aPrinterThatFailsIsReported()
{
    fixture::Program program;
    const QString pdf = program.temp.filePath(u"no such folder/foodout.pdf"_s);
    // The printer writes its PDF into a missing folder, so printing fails. The printfailure box
    // must then say where the saved results are kept.
    program.shared.openPrinter = [pdf] {
        return std::make_unique<common::DevicePrinter>(common::PrintoutPlaces {fixture::printModule(), pdf, QString()},
                                                       u"Quenby"_s);
    };
    program.load();
    endTheProgramChoosing(program, u"Option6"_s);
    QString told;
    fixture::onNextModal(
        [&told](QWidget *box) {
            told = static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->accept();
        },
        u"printfailure"_s);
    program.click(window::Form1, u"Command2"_s);
    QVERIFY2(
        told.startsWith(u"The saved results could not be printed: The printout could not be written to %1"_s.arg(pdf)),
        qPrintable(told));
    QVERIFY2(told.endsWith(u"They are kept in %1."_s.arg(program.shared.txtpath)), qPrintable(told));
    QCOMPARE(program.quits, 1);
}

void TestMainWindow::closeBoxEndsTheRunWithNothingLost()
{
    fixture::Program program;
    program.load();
    saveSection(program.shared, section::protein, u"protein line"_s);
    // An export row is written with no line end, to check that closing keeps a row that is not yet
    // ended.
    program.shared.exportFile.put(u"1,100,food 1"_s); // a row not yet ended
    // Closing the main window ends the run as Command2 would: one quit, both files closed, no
    // printer.
    QVERIFY(program.windows->find(window::Form1)->close());
    QCOMPARE(program.quits, 1);
    QVERIFY(!program.shared.resultsFile.isOpen());
    QVERIFY(!program.shared.exportFile.isOpen());
    QCOMPARE(fixture::readFile(program.shared.txtpath).count('\n'), 1 + 20 + 2);
    // The CSV file ends with the unfinished row exactly as written, with no line end added.
    QVERIFY(fixture::readFile(program.shared.csvpath).endsWith("I\n1,100,food 1"));
    QCOMPARE(program.printersOpened, 0);
}

void TestMainWindow::theDataComeFromOneFolder_data()
{
    // The 470-food database of the current folder and of the installed data folder; empty: none.
    QTest::addColumn<QByteArray>("own");
    // An empty installed value means no installed data folder holds the files.
    QTest::addColumn<QByteArray>("installed");
    // A data file taken out of the current folder of one's own data.
    QTest::addColumn<QString>("ownLacks");
    // Text starting with "You have" is Label1 after a good load; any other text is the start of
    // the report. {data} and {installed} are replaced by the folders' paths.
    QTest::addColumn<QString>("told"); // the food count, or what the window says
    const QByteArray installed = fixture::compositionFile({fixture::food(1), fixture::food(7)});
    const QByteArray own = fixture::compositionFile({fixture::food(1), fixture::food(2)});
    // With no data in the current folder, the installed folder is used, and its food.csv holds
    // foods 1 and 7, so the count is 7.
    QTest::newRow("started in a folder of no data")
        << QByteArray() << installed << QString() << u"You have information about the composition of 7 foods"_s;
    // Own data in the current folder are used instead of the installed data: foods 1 and 2, so the
    // count is 2.
    QTest::newRow("own data win") << own << installed << QString()
                                  << u"You have information about the composition of 2 foods"_s;
    // A faulty own file is refused and not replaced by the installed one.
    QTest::newRow("faulty own file refused")
        << fixture::compositionFile({fixture::food(1)}, false) << installed << QString()
        << u"The data files could not be read into memory: food.csv, line 3: the file ends"_s;
    // The other own files make it the data folder: the installed food.csv is not mixed in.
    QTest::newRow("own files without the chosen database")
        << own << installed << u"food.csv"_s
        << u"The data files could not be read into memory: {data}/food.csv could not be opened: No such file or "
           u"directory"_s;
    // No folder has any data file, so the report names both folders looked in.
    QTest::newRow("no data anywhere")
        << QByteArray() << QByteArray() << QString()
        << u"The data files could not be read into memory: None of food.csv, mtwcomp.csv, rdatab.csv and "
           u"aacomp.csv is in the folders looked in: {data} (the current folder) {installed} (the program's data "
           u"folder)"_s;
}

void TestMainWindow::theDataComeFromOneFolder()
{
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, installed);
    QFETCH(QString, ownLacks);
    QFETCH(QString, told);
    fixture::Program program;
    QTemporaryDir installedFolder;
    // The installed folder gets copies of all four fixture files. With no own data, the current
    // folder loses all four.
    for (const QString &file : {u"mtwcomp.csv"_s, u"food.csv"_s, u"rdatab.csv"_s, u"aacomp.csv"_s}) {
        if (!installed.isEmpty())
            QVERIFY(QFile::copy(program.data.filePath(file), installedFolder.filePath(file)));
        if (own.isEmpty())
            QVERIFY(QFile::remove(program.data.filePath(file)));
    }
    // Each folder's food.csv is then overwritten with its own row's foods.
    if (!installed.isEmpty())
        fixture::writeFile(installedFolder.filePath(u"food.csv"_s), installed);
    if (!own.isEmpty())
        fixture::writeFile(program.data.filePath(u"food.csv"_s), own);
    if (!ownLacks.isEmpty())
        QVERIFY(QFile::remove(program.data.filePath(ownLacks)));
    program.shared.installedDataFolder = installedFolder.path();
    program.load(1);

    told.replace(u"{data}"_s, program.data.path()).replace(u"{installed}"_s, installedFolder.path());
    if (told.startsWith(u"You have")) {
        QCOMPARE(program.control<QLabel>(window::Form1, u"Label1"_s)->text(), told);
        return;
    }
    const QString report = mainWindowText(program, u"Picture1"_s).replace(u'\n', u' ');
    QVERIFY2(report.startsWith(told), qPrintable(report));
    QVERIFY(!shown(program, u"gobrowse"_s));
    // With no data anywhere nothing is loaded, and no results file is made in temp.
    if (installed.isEmpty())
        // Nothing to load: no results files were made.
        QVERIFY(!QFileInfo::exists(program.temp.filePath(u"foodout.txt"_s)));
}

void TestMainWindow::aSecondStartIsToldAndTouchesNothing()
{
    fixture::Program program;
    // A first run's lock in temp, with its results files, stands for a program already running.
    common::ResultsFolder firstRun(u"quenby.lock"_s);
    QCOMPARE(firstRun.reserve({program.temp.path()}).outcome, common::ResultsFolder::Outcome::Created);
    const QString saved = program.temp.filePath(u"foodout.txt"_s);
    const QString exported = program.temp.filePath(u"foodout.csv"_s);
    fixture::writeFile(saved, " 3 \na diary the first run saved\n");
    fixture::writeFile(exported, "meal,amount\n");

    common::Form *form = program.start();
    // Waits until the form is active before its contents are checked and clicked.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The start-up choices stay hidden; only the report is shown.
    QVERIFY(!shown(program, u"Frame1"_s));
    QVERIFY(shown(program, u"Picture1"_s));
    const QString report = mainWindowText(program, u"Picture1"_s).replace(u'\n', u' ');
    QVERIFY2(report.startsWith(u"Quenby is already running. It keeps its results in %1 and %2. This start leaves "
                               u"them as they are."_s.arg(saved, exported)),
             qPrintable(report));

    // Command1 ends the second start at once. Both files keep what the first run wrote, and home
    // stays empty, so nothing fell back there either.
    QTest::mouseClick(program.control<QPushButton>(window::Form1, u"Command1"_s), Qt::LeftButton);
    QCOMPARE(program.quits, 1);
    QCOMPARE(fixture::readFile(saved), QByteArray(" 3 \na diary the first run saved\n"));
    QCOMPARE(fixture::readFile(exported), QByteArray("meal,amount\n"));
    QVERIFY(QDir(program.home.path()).isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
