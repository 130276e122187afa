// SPDX-License-Identifier: GPL-3.0-or-later
#include "foodfixture.h"

#include "tellarin/supermarket/startupload.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tellarin;
using namespace Qt::StringLiterals;

namespace {

QByteArray oneFood()
{
    fixture::Food f;
    f.nutrients = {{col::kcal, u"52"_s}};
    return fixture::record(f) + fixture::endRecord();
}

// What the start-up window held when it was first painted.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(const Shared &shared) : m_shared(shared) { }

    bool painted = false;
    bool foodTableLoaded = false;
    bool resultsFilesOpen = false;
    QStringList visibleControls;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            foodTableLoaded = !m_shared.foods.foodcount.isEmpty();
            resultsFilesOpen = m_shared.results.exportFile.isOpen() || m_shared.results.summariesFile.isOpen();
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

const QStringList aisleButtons {u"greengrocery"_s, u"bakery"_s, u"dairy"_s,  u"fish"_s,   u"meat"_s,
                                u"beverages"_s,    u"snacks"_s, u"sauces"_s, u"canned"_s, u"foodcourt"_s};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsPaintedBeforeTheFoodFileIsRead_data();
    void theWindowIsPaintedBeforeTheFoodFileIsRead();
    void endBeforeTheLoadHasRunLoadsFirst();
    void loadCreatesBothResultsFilesEmpty();
    void aSecondRunReplacesTheResultsFiles();
    void missingTemporaryFolderMovesResultsHome();
    void failingFoodFileIsRetriedThenReported();
    void choosingTheReferenceValues();
    void beforeAChoiceOnlyTheOptionsAndEndReact();
    void endBeforeAChoiceShowsTheEndWindow();
    void comingBackShowsTheMainAisleAsLeft();
    void closeBoxAfterAFailedStartEndsTheProgram();
};

void TestStartup::theWindowIsPaintedBeforeTheFoodFileIsRead_data()
{
    QTest::addColumn<QByteArray>("foodFile");
    QTest::addColumn<QString>("shownAfterTheLoad");
    QTest::addColumn<QString>("hiddenAfterTheLoad");
    QTest::newRow("food file read") << oneFood() << u"Frame1"_s << u"startupfailure"_s;
    QTest::newRow("food file failing twice") << fixture::record(fixture::Food()) << u"startupfailure"_s << u"Frame1"_s;
}

void TestStartup::theWindowIsPaintedBeforeTheFoodFileIsRead()
{
    QFETCH(QByteArray, foodFile);
    QFETCH(QString, shownAfterTheLoad);
    QFETCH(QString, hiddenAfterTheLoad);
    fixture::Program program(foodFile);
    common::Form *form = program.windows->load(window::a1browse);
    QVERIFY(form);
    FirstPaintProbe probe(program.shared);
    form->installEventFilter(&probe);
    program.windows->show(window::a1browse);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTRY_VERIFY(program.control<QWidget>(window::a1browse, shownAfterTheLoad)->isVisible());

    QVERIFY(probe.painted);
    QVERIFY(!probe.foodTableLoaded);
    QVERIFY(!probe.resultsFilesOpen);
    QCOMPARE(probe.visibleControls, QStringList {u"end"_s});
    QVERIFY(!program.control<QWidget>(window::a1browse, hiddenAfterTheLoad)->isVisible());
    // Later paints do not load again.
    const double foodcount = program.shared.foods.foodcount.toNumber();
    form->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(program.shared.foods.foodcount.toNumber(), foodcount);
}

void TestStartup::endBeforeTheLoadHasRunLoadsFirst()
{
    // A click may come before the load that the first paint queued.
    fixture::Program program(oneFood());
    program.windows->show(window::a1browse);
    program.control<QPushButton>(window::a1browse, u"end"_s)->click();
    QVERIFY(program.shared.results.exportFile.isOpen());
    QCOMPARE(program.shared.foods.foodcount.toNumber(), 1.0);
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    QTRY_VERIFY(program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
    QCOMPARE(program.shared.foods.foodcount.toNumber(), 1.0);
}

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
    qputenv("temp", program.temp.filePath(u"no such folder"_s).toUtf8());
    program.start();
    QCOMPARE(program.shared.results.csvpath, program.home.filePath(u"foodout.csv"_s));
    QCOMPARE(program.shared.results.txtpath, program.home.filePath(u"foodout2.txt"_s));
    QVERIFY(program.shared.results.exportFile.isOpen());
    QCOMPARE(program.shared.foods.foodcount.toNumber(), 1.0);
    QVERIFY(!program.shared.results.startupFailed);
    QVERIFY(program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());
}

void TestStartup::failingFoodFileIsRetriedThenReported()
{
    fixture::Program program(fixture::record(fixture::Food())); // no end record
    program.start();
    QVERIFY(program.shared.results.startupFailed);
    // The retry put the results files in the fallback folder before failing the same way.
    QCOMPARE(program.shared.results.csvpath, program.home.filePath(u"foodout.csv"_s));
    auto *message = program.control<QLabel>(window::a1browse, u"startupfailure"_s);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(
                 u"tellarindata.csv, line 2: the file ends where a food number or the end record -999 was expected"_s),
             qPrintable(message->text()));
    QVERIFY(!program.control<QGroupBox>(window::a1browse, u"Frame1"_s)->isVisible());

    program.control<QPushButton>(window::a1browse, u"end"_s)->click();
    QCOMPARE(program.quits, 1);
    QVERIFY(!fixture::isVisible(*program.windows, window::zendform));
}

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
    for (int n = 4; n <= 13; ++n)
        QVERIFY(program.control<QWidget>(window::a1browse, u"Picture%1"_s.arg(n))->isVisible());
}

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

void TestStartup::endBeforeAChoiceShowsTheEndWindow()
{
    fixture::Program program(oneFood());
    program.start();
    program.control<QPushButton>(window::a1browse, u"end"_s)->click();
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    QVERIFY(fixture::isVisible(*program.windows, window::a1browse));
    QVERIFY(!program.shared.foods.refset);
}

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

void TestStartup::closeBoxAfterAFailedStartEndsTheProgram()
{
    fixture::Program program(QByteArray("not a food file\n"));
    common::Form *form = program.start();
    QVERIFY(program.shared.results.startupFailed);
    QVERIFY(form->close());
    QCOMPARE(program.quits, 1);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
