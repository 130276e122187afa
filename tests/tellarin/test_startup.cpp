// SPDX-License-Identifier: GPL-3.0-or-later
#include "foodfixture.h"

#include "tellarin/supermarket/startupload.h"

#include "common/text/resultsfolder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tellarin;
using namespace Qt::StringLiterals;

namespace {

// Builds a food file of one record with a kcal value of 52, then the end record; the tests that
// count foods expect foodcount to read 1 after loading it.
QByteArray oneFood()
{
    fixture::Food f;
    f.nutrients = {{col::kcal, u"52"_s}};
    return fixture::record(f) + fixture::endRecord();
}

// What the start-up window held when it was first painted.
class FirstPaintProbe : public QObject {
public:
    // Keeps a reference to the program's Shared, so the probe must not outlive that program; it
    // reads that state only when the first paint arrives.
    explicit FirstPaintProbe(const Shared &shared) : m_shared(shared) {}

    // Set by the first paint event only, so every later paint leaves the recorded fields as the
    // first paint found them.
    bool painted = false;
    bool foodTableLoaded = false;
    bool resultsFilesOpen = false;
    QStringList visibleControls;

    // Returning false passes every event, paints included, on to the form, so the probe only
    // watches. On the first paint it records whether foodcount is still empty, whether either
    // results file is open, and which of the three named controls are visible.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            foodTableLoaded = !m_shared.foods.foodcount.isEmpty();
            resultsFilesOpen = m_shared.results.exportFile.isOpen() || m_shared.results.summariesFile.isOpen();
            // isVisibleTo measures each control against the watched form, so the answer does not
            // depend on whether the form itself is already on screen.
            for (const QString &name : {u"Frame1"_s, u"startupfailure"_s, u"end"_s})
                if (auto *control = watched->findChild<QWidget *>(name);
                    control && control->isVisibleTo(static_cast<QWidget *>(watched)))
                    visibleControls.append(name);
        }
        return false;
    }

private:
    const Shared &m_shared;
};

// The ten section buttons of the main aisle: all hidden before a reference set is chosen, all
// shown after Command1 confirms one.
const QStringList aisleButtons {u"greengrocery"_s, u"bakery"_s, u"dairy"_s,  u"fish"_s,   u"meat"_s,
                                u"beverages"_s,    u"snacks"_s, u"sauces"_s, u"canned"_s, u"foodcourt"_s};

} // namespace

// Each slot builds its own fixture::Program from food-file bytes, so no state carries between
// tests. Most call start(), while the paint test loads and shows the window itself to catch the
// moment before the food file is read.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsPaintedBeforeTheFoodFileIsRead_data();
    void theWindowIsPaintedBeforeTheFoodFileIsRead();
    void endBeforeTheLoadHasRunLoadsFirst();
    void loadCreatesBothResultsFilesEmpty();
    void aSecondRunReplacesTheResultsFiles();
    void missingTemporaryFolderMovesResultsHome();
    void aRefusedFoodFileLeavesEveryResultsFileAlone();
    void choosingTheReferenceValues();
    void beforeAChoiceOnlyTheOptionsAndEndReact();
    void endBeforeAChoiceShowsTheEndWindow();
    void comingBackShowsTheMainAisleAsLeft();
    void closeBoxAfterAFailedStartEndsTheProgram();
    void theFoodFileComesFromOneFolder_data();
    void theFoodFileComesFromOneFolder();
    void aSecondStartLeavesTheFirstRunsFilesAlone();
};

// Row one is a valid file, after which Frame1 shows and the failure label stays hidden. Row two is
// a record built from a default Food, which the loader refuses, so the roles swap.
void TestStartup::theWindowIsPaintedBeforeTheFoodFileIsRead_data()
{
    QTest::addColumn<QByteArray>("foodFile");
    QTest::addColumn<QString>("shownAfterTheLoad");
    QTest::addColumn<QString>("hiddenAfterTheLoad");
    QTest::newRow("food file read") << oneFood() << u"Frame1"_s << u"startupfailure"_s;
    QTest::newRow("food file refused") << fixture::record(fixture::Food()) << u"startupfailure"_s << u"Frame1"_s;
}

void TestStartup::theWindowIsPaintedBeforeTheFoodFileIsRead()
{
    QFETCH(QByteArray, foodFile);
    QFETCH(QString, shownAfterTheLoad);
    QFETCH(QString, hiddenAfterTheLoad);
    // The form is loaded here but not yet shown, so a filter can be attached before any paint
    // happens.
    fixture::Program program(foodFile);
    common::Form *form = program.windows->load(window::a1browse);
    QVERIFY(form);
    FirstPaintProbe probe(program.shared);
    // The filter goes on before show, so the very first paint reaches the probe.
    form->installEventFilter(&probe);
    program.windows->show(window::a1browse);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // QTRY_VERIFY keeps processing events until the load queued by the first paint has run and
    // shown this row's control, or until it times out.
    QTRY_VERIFY(program.control<QWidget>(window::a1browse, shownAfterTheLoad)->isVisible());

    QVERIFY(probe.painted);
    QVERIFY(!probe.foodTableLoaded);
    QVERIFY(!probe.resultsFilesOpen);
    // Only "end" may be showing at first paint; Frame1 and the failure label appear only once the
    // load decides between them.
    QCOMPARE(probe.visibleControls, QStringList {u"end"_s});
    QVERIFY(!program.control<QWidget>(window::a1browse, hiddenAfterTheLoad)->isVisible());
    // Later paints do not load again.
    const double foodcount = program.shared.foods.foodcount.toNumber();
    // repaint forces a synchronous paint. If foodcount is unchanged afterwards, the load is tied
    // to the first paint alone.
    form->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(program.shared.foods.foodcount.toNumber(), foodcount);
}

// The click comes before the event loop has run the queued load. The click must therefore run the
// load itself, opening the export file and counting one food, before it shows the end window. When
// the queued load arrives later it must not add to the count, so the count stays at 1.
void TestStartup::endBeforeTheLoadHasRunLoadsFirst()
{
    // A click may come before the load that the first paint queued.
    fixture::Program program(oneFood());
    program.windows->show(window::a1browse);
    program.control<QPushButton>(window::a1browse, u"end"_s)->click();
    QVERIFY(program.shared.results.exportFile.isOpen());
    QCOMPARE(program.shared.foods.foodcount.toNumber(), 1.0);
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    // QTRY_VERIFY lets the still-queued load run, so the count is checked again after it.
    QTRY_VERIFY(program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
    QCOMPARE(program.shared.foods.foodcount.toNumber(), 1.0);
}

// A successful load places foodout.csv and foodout2.txt in the temporary folder and opens both
// empty. refset stays unset until the user picks an option.
void TestStartup::loadCreatesBothResultsFilesEmpty()
{
    fixture::Program program(oneFood());
    program.start();
    const Shared &s = program.shared;
    QCOMPARE(s.results.csvpath, program.temp.filePath(u"foodout.csv"_s));
    QCOMPARE(s.results.txtpath, program.temp.filePath(u"foodout2.txt"_s));
    QVERIFY(s.results.exportFile.isOpen());
    QVERIFY(s.results.summariesFile.isOpen());
    QCOMPARE(fixture::readFile(s.results.csvpath), QByteArray());
    QCOMPARE(fixture::readFile(s.results.txtpath), QByteArray());
    QCOMPARE(s.foods.foodcount.toNumber(), 1.0);
    QVERIFY(!s.foods.refset);
}

// Files left by an earlier run are truncated, not appended to.
void TestStartup::aSecondRunReplacesTheResultsFiles()
{
    fixture::Program program(oneFood());
    fixture::writeFile(program.temp.filePath(u"foodout.csv"_s), "an earlier run\n");
    fixture::writeFile(program.temp.filePath(u"foodout2.txt"_s), "an earlier run\n");
    program.start();
    QCOMPARE(fixture::readFile(program.shared.results.csvpath), QByteArray());
    QCOMPARE(fixture::readFile(program.shared.results.txtpath), QByteArray());
}

void TestStartup::missingTemporaryFolderMovesResultsHome()
{
    fixture::Program program(oneFood());
    // The "temp" variable is pointed at a folder that does not exist. The results fall back to
    // program.home, and start-up still counts as a success.
    qputenv("temp", program.temp.filePath(u"no such folder"_s).toUtf8());
    program.start();
    QCOMPARE(program.shared.results.csvpath, program.home.filePath(u"foodout.csv"_s));
    QCOMPARE(program.shared.results.txtpath, program.home.filePath(u"foodout2.txt"_s));
    QVERIFY(program.shared.results.exportFile.isOpen());
    QCOMPARE(program.shared.foods.foodcount.toNumber(), 1.0);
    QVERIFY(!program.shared.results.startupFailed);
    QVERIFY(program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
}

// The file holds a quoted decimal comma, which the loader refuses. Earlier-run files are written
// into both the temporary and the fallback folder, so the test can show that a refused file writes
// to, truncates and adds to neither folder.
void TestStartup::aRefusedFoodFileLeavesEveryResultsFileAlone()
{
    // A decimal comma, as a decimal-comma spreadsheet writes it.
    fixture::Food food;
    food.nutrients = {{col::protein, u"\"0,26\""_s}};
    fixture::Program program(fixture::record(food) + fixture::endRecord());
    // What an earlier run left in the temporary folder and in the fallback folder.
    const QByteArray exported = "\"Apple, raw\",150,g\n";
    const QByteArray summaries = "a summary of an earlier run\nnewpage\nfinished\n";
    for (const QTemporaryDir *folder : {&program.temp, &program.home}) {
        fixture::writeFile(folder->filePath(u"foodout.csv"_s), exported);
        fixture::writeFile(folder->filePath(u"foodout2.txt"_s), summaries);
    }

    common::Form *form = program.start();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QVERIFY(program.shared.results.startupFailed);
    // The label's full text is compared, so a message that also blamed the results folders would
    // fail the test.
    auto *message = program.control<QLabel>(window::a1browse, u"startupfailure"_s);
    QVERIFY(message->isVisible());
    // The data error alone: the results files went nowhere.
    QCOMPARE(
        message->text(),
        u"Tellarin cannot start.\n\ntellarindata.csv, line 1: field 10 (protein) of food 1 should be a number with "
        u"a decimal point and no comma, but the file holds \"0,26\"\n\nClose this window or click \"end\" to "
        u"leave the program."_s);
    QVERIFY(!program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
    // The export file stays closed, so the refusal happens before any results file is opened.
    QVERIFY(!program.shared.results.exportFile.isOpen());

    // After a failed start, "end" quits the program once and does not show the end window.
    QTest::mouseClick(program.control<QPushButton>(window::a1browse, u"end"_s), Qt::LeftButton);
    QCOMPARE(program.quits, 1);
    QVERIFY(!fixture::isVisible(*program.windows, window::zendform));
    for (const QTemporaryDir *folder : {&program.temp, &program.home}) {
        // Each folder holds exactly the two pre-written files, so nothing was added. Their bytes
        // are unchanged, so nothing was truncated.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), (QStringList {u"foodout.csv"_s, u"foodout2.txt"_s}));
        QCOMPARE(fixture::readFile(folder->filePath(u"foodout.csv"_s)), exported);
        QCOMPARE(fixture::readFile(folder->filePath(u"foodout2.txt"_s)), summaries);
    }
}

// Command1 stays hidden until an option is picked. Option1 sets DailyValues and Option2 switches
// to EuRda. Clicking Command1 keeps the choice, hides Frame1 and shows the main-aisle label, the
// ten section buttons and the pictures.
void TestStartup::choosingTheReferenceValues()
{
    fixture::Program program(oneFood());
    program.start();
    auto *ok = program.control<QPushButton>(window::a1browse, u"Command1"_s);
    QVERIFY(!ok->isVisible());
    program.control<QRadioButton>(window::a1browse, u"Option1"_s)->click();
    QCOMPARE(program.shared.foods.refset, ReferenceSet::DailyValues);
    QVERIFY(ok->isVisible());
    program.control<QRadioButton>(window::a1browse, u"Option2"_s)->click();
    QCOMPARE(program.shared.foods.refset, ReferenceSet::EuRda);
    ok->click();
    QCOMPARE(program.shared.foods.refset, ReferenceSet::EuRda);
    QVERIFY(!program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
    auto *label = program.control<QLabel>(window::a1browse, u"Label1"_s);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), u"You are in the main aisle - click a button to go to a section of the supermarket"_s);
    for (const QString &name : aisleButtons)
        QVERIFY2(program.control<QPushButton>(window::a1browse, name)->isVisible(), qPrintable(name));
    // Picture4 to Picture13 inclusive are ten pictures, the same count as the aisleButtons
    // entries.
    for (int n = 4; n <= 13; ++n)
        QVERIFY(program.control<QWidget>(window::a1browse, u"Picture%1"_s.arg(n))->isVisible());
}

// Right after start, neither option is checked and no section button is visible; only "end" is
// shown besides the options.
void TestStartup::beforeAChoiceOnlyTheOptionsAndEndReact()
{
    fixture::Program program(oneFood());
    program.start();
    QVERIFY(!program.control<QRadioButton>(window::a1browse, u"Option1"_s)->isChecked());
    QVERIFY(!program.control<QRadioButton>(window::a1browse, u"Option2"_s)->isChecked());
    for (const QString &name : aisleButtons)
        QVERIFY(!program.control<QPushButton>(window::a1browse, name)->isVisible());
    QVERIFY(program.control<QPushButton>(window::a1browse, u"end"_s)->isVisible());
}

// Ending before a choice shows zendform while a1browse stays visible, and refset stays unset.
void TestStartup::endBeforeAChoiceShowsTheEndWindow()
{
    fixture::Program program(oneFood());
    program.start();
    program.control<QPushButton>(window::a1browse, u"end"_s)->click();
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    QVERIFY(fixture::isVisible(*program.windows, window::a1browse));
    QVERIFY(!program.shared.foods.refset);
}

// The walk goes main aisle, then fish, then back through Command20. The same Form object must come
// back visible with the fish form unloaded, and the main aisle keeps its chosen state: Frame1
// hidden and the fish button shown.
void TestStartup::comingBackShowsTheMainAisleAsLeft()
{
    fixture::Program program(oneFood());
    common::Form *mainAisle = program.start();
    program.control<QRadioButton>(window::a1browse, u"Option1"_s)->click();
    program.control<QPushButton>(window::a1browse, u"Command1"_s)->click();
    program.control<QPushButton>(window::a1browse, u"fish"_s)->click();
    QVERIFY(fixture::isVisible(*program.windows, window::fishform));
    program.control<QPushButton>(window::fishform, u"Command20"_s)->click();
    QCOMPARE(program.windows->find(window::a1browse), mainAisle);
    QVERIFY(mainAisle->isVisible());
    QVERIFY(!fixture::isLoaded(*program.windows, window::fishform));
    QVERIFY(!program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
    QVERIFY(program.control<QPushButton>(window::a1browse, u"fish"_s)->isVisible());
    QCOMPARE(program.shared.foods.foodcount.toNumber(), 1.0); // the load did not run again
}

// Bytes that are not a food file make the start fail. Closing the window must then be accepted,
// with close() returning true, and must quit exactly once.
void TestStartup::closeBoxAfterAFailedStartEndsTheProgram()
{
    fixture::Program program(QByteArray("not a food file\n"));
    common::Form *form = program.start();
    QVERIFY(program.shared.results.startupFailed);
    QVERIFY(form->close());
    QCOMPARE(program.quits, 1);
}

// The own file in program.data takes precedence over the installed one. The installed file holds
// food number 7, so a count of 7 shows it was read. A faulty own file is refused without falling
// back. The {data} and {installed} placeholders in "told" are filled with real paths at run time.
void TestStartup::theFoodFileComesFromOneFolder_data()
{
    // The food file of the current folder and of the installed data folder; empty: none.
    QTest::addColumn<QByteArray>("own");
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QString>("loadedFrom"); // "data", "installed", or empty when refused
    QTest::addColumn<QString>("told");
    fixture::Food food7;
    food7.number = 7;
    const QByteArray installed = fixture::record(food7) + fixture::endRecord();
    QTest::newRow("started in a folder of no data") << QByteArray() << installed << u"installed"_s << QString();
    QTest::newRow("own data win") << oneFood() << installed << u"data"_s << QString();
    QTest::newRow("faulty own file refused") << QByteArray("1,\"cut short\"\n") << installed << QString()
                                             << u"tellarindata.csv, line 2: the file ends where"_s;
    QTest::newRow("no data anywhere") << QByteArray() << QByteArray() << QString()
                                      << u"tellarindata.csv is in none of the folders looked in:\n"
                                         u"  {data} (the current folder)\n  {installed} (the program's data folder)"_s;
}

void TestStartup::theFoodFileComesFromOneFolder()
{
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, installed);
    QFETCH(QString, loadedFrom);
    QFETCH(QString, told);
    fixture::Program program(own);
    // An empty "own" removes the fixture's food file from the data folder, so only the installed
    // folder can supply one.
    if (own.isEmpty())
        QVERIFY(QFile::remove(program.data.filePath(u"tellarindata.csv"_s)));
    QTemporaryDir installedFolder;
    if (!installed.isEmpty())
        fixture::writeFile(installedFolder.filePath(u"tellarindata.csv"_s), installed);
    // Set before start so the loader searches this folder second.
    program.shared.installedDataFolder = installedFolder.path();
    program.start();

    auto *message = program.control<QLabel>(window::a1browse, u"startupfailure"_s);
    if (!loadedFrom.isEmpty()) {
        QVERIFY2(!message->isVisible(), qPrintable(message->text()));
        // A count of 1 comes from the own file's single food, and 7 only from the installed record
        // numbered 7.
        QCOMPARE(program.shared.foods.foodcount.toNumber(), loadedFrom == u"data" ? 1.0 : 7.0);
        return;
    }
    QVERIFY(message->isVisible());
    // Nothing of the installed food file was read.
    QVERIFY(program.shared.foods.foodtab.at(7, col::number).isEmpty());
    // A copy of told gets the placeholders replaced, so the shared data string stays unchanged.
    const QString expected =
        QString(told).replace(u"{data}"_s, program.data.path()).replace(u"{installed}"_s, installedFolder.path());
    QVERIFY2(message->text().contains(expected), qPrintable(message->text()));
    QVERIFY(!program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
}

// A ResultsFolder reserved under the same lock name acts as a first instance that is already
// running. The second start must refuse and name both files, the summaries before the export. It
// must leave the summary untouched and write nothing into the home folder.
void TestStartup::aSecondStartLeavesTheFirstRunsFilesAlone()
{
    fixture::Program program(oneFood());
    // The first run holds the results folder and has saved a summary.
    common::ResultsFolder firstRun(u"tellarin.lock"_s);
    // The Created outcome shows that the lock in program.temp was taken before start() runs.
    QCOMPARE(firstRun.reserve({program.temp.path()}).outcome, common::ResultsFolder::Outcome::Created);
    const QString summaries = program.temp.filePath(u"foodout2.txt"_s);
    const QString exported = program.temp.filePath(u"foodout.csv"_s);
    fixture::writeFile(summaries, "a summary the first run saved\nnewpage\n");
    fixture::writeFile(exported, "");

    common::Form *form = program.start();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto *message = program.control<QLabel>(window::a1browse, u"startupfailure"_s);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(),
             u"Tellarin cannot start.\n\nTellarin is already running, and keeps its results in %1 and "
             u"%2. This start leaves them as they are.\n\nClose this window or click \"end\" to "
             u"leave the program."_s.arg(summaries, exported));
    QVERIFY(!program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());

    auto *end = program.control<QPushButton>(window::a1browse, u"end"_s);
    QTest::mouseClick(end, Qt::LeftButton);
    QCOMPARE(program.quits, 1);
    QVERIFY(!fixture::isVisible(*program.windows, window::zendform));
    QCOMPARE(fixture::readFile(summaries), QByteArray("a summary the first run saved\nnewpage\n"));
    // An empty home folder shows this start did not fall back to home when it found the temporary
    // folder held.
    QVERIFY(QDir(program.home.path()).isEmpty());
}

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because
// TestStartup declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
