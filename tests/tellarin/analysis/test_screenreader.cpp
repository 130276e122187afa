// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"
#include "expectedlisting.h"
#include "windowwalksteps.h"

#include "../../common/screenreader.h"

#include "common/ui/picturebox.h"

#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QPushButton>

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::expectedListing;
using analysisfixture::expectedPercentages;
using analysisfixture::ListingOf;

// Needed so ListingOf can be a column of the test data and be read back with QFETCH.
Q_DECLARE_METATYPE(analysisfixture::ListingOf)

namespace {

// A listing as the eye reads it across: the heading of the percentages, then each line
// with the percentage beside it.
QStringList readAcross(const QStringList &listing, const QStringList &percentages)
{
    QStringList lines {percentages.first()};
    for (qsizetype n = 0; n < listing.size(); ++n) {
        // Index 0 is skipped because the heading is already the first line. For example, listing
        // {"A", "B"} with percentages {"% of DV", " 12 % DV"} gives {"% of DV", "A", "B  12 %
        // DV"}; percentages must have at least as many entries as the listing.
        const QString percentage = n == 0 ? QString() : percentages[n].trimmed();
        lines << (percentage.isEmpty() ? listing[n] : listing[n] + u"  "_s + percentage);
    }
    return lines;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void everyWindowNamesItsControlsThroughARun();
    void theListingIsReadWithItsPercentages_data();
    void theListingIsReadWithItsPercentages();
    void aShelfRowChosenByAScreenReaderGoesOn();
};

void TestScreenReader::everyWindowNamesItsControlsThroughARun()
{
    fixture::Program program(analysisfixture::standardFoods());
    QStringList faults;
    // Walks up to the last step and checks, after each one, the window that step ends in.
    fixture::walkTo(program, walk::walkThroughEveryWindow(), walk::walkThroughEveryWindow().size() - 1,
                    [&](const walk::Step &step) {
                        const QWidget *window = program.windows->find(step.window);
                        for (const QString &fault : fixture::namingFaults(window) + fixture::sharedNames(window) +
                                 fixture::unnamedBoxesAndLists(window))
                            faults << step.window + u": "_s + fault;
                    });
    // A window met at several steps repeats its faults, so each is kept once; all are printed
    // before the check so one run shows every fault.
    faults.removeDuplicates();
    for (const QString &fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY(faults.isEmpty());
}

void TestScreenReader::theListingIsReadWithItsPercentages_data()
{
    QTest::addColumn<ReferenceSet>("set");
    QTest::addColumn<ListingOf>("shown");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("suffix");
    // The meal row's heading and suffix have no space after the percent sign, unlike the food
    // rows, and are compared as written.
    QTest::newRow("a food against the Daily Values")
        << ReferenceSet::DailyValues << ListingOf::TestFood << u"% of Daily Value"_s << u" % DV"_s;
    QTest::newRow("a food against the EU labelling RDA")
        << ReferenceSet::EuRda << ListingOf::TestFood << u"% of EU labelling RDA"_s << u" % RDA"_s;
    QTest::newRow("a meal against the Daily Values")
        << ReferenceSet::DailyValues << ListingOf::MealTwo << u"%of Daily Value"_s << u" %DV"_s;
}

void TestScreenReader::theListingIsReadWithItsPercentages()
{
    QFETCH(ReferenceSet, set);
    QFETCH(ListingOf, shown);
    QFETCH(QString, heading);
    QFETCH(QString, suffix);
    analysisfixture::Run program(set);
    QString window = window::yanalysis;
    if (shown == ListingOf::TestFood) {
        program.analyse(7, 150);
    } else {
        // Meal 2: the test food and the lacking food; meal 1 opens the way to the summary.
        program.addFood(7, 150, 2);
        program.addFood(12, 40, 2);
        for (int n = 0; n < 3; ++n)
            program.addFood(7, 150, 1);
        program.toSummary();
        program.summarise(2);
        window = window::ymeals;
    }
    // Accessible text is read only once the window is active.
    QVERIFY(fixture::waitUntilActive(program.windows->find(window)));
    auto *listing = program.control<common::PictureBox>(window, u"Picture2"_s);
    QVERIFY(listing);
    // The accessible text reads each line with its percentage beside it, while the shown text
    // checked below stays the bare listing.
    QCOMPARE(fixture::accessibleText(listing).split(u'\n'),
             readAcross(expectedListing(shown), expectedPercentages(shown, set, heading, suffix)));
    // The column shown is named by its heading; the screen keeps the two boxes apart.
    auto *column =
        program.control<common::PictureBox>(window, set == ReferenceSet::DailyValues ? u"Picture4"_s : u"Picture5"_s);
    QVERIFY(column && column->isVisible());
    QCOMPARE(fixture::accessibleName(column),
             set == ReferenceSet::DailyValues ? u"% of Daily Value"_s : u"% of EU labelling RDA"_s);
    QCOMPARE(listing->text(), expectedListing(shown).join(u'\n'));
}

void TestScreenReader::aShelfRowChosenByAScreenReaderGoesOn()
{
    fixture::Program program(analysisfixture::standardFoods());
    fixture::walkToStep(program, walk::walkThroughEveryWindow(), u"cheese shelf"_s);
    // walkToStep reports its failure through QTest, so the test stops here instead of reaching for
    // controls that may be missing.
    if (QTest::currentTestFailed())
        return;
    auto *list = program.control<QListWidget>(window::xselection, u"List1"_s);
    auto *chosen = program.control<common::PictureBox>(window::xselection, u"Picture2"_s);
    auto *thisfood = program.control<QPushButton>(window::xselection, u"thisfood"_s);
    QVERIFY(list && chosen && thisfood);
    QCOMPARE(fixture::accessibleName(list), u"foods on the shelf"_s);
    // Filling the list on the load chose nothing.
    QVERIFY(!thisfood->isVisible());
    QCOMPARE(chosen->text(), QString());

    QAccessibleTableInterface *table = fixture::accessibleOf(list)->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // Chooses a row as a screen reader does, through the toggle action of its first cell rather
    // than a click.
    const auto toggle = [table](int row) {
        table->cellAt(row, 0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    toggle(1);
    QCOMPARE(chosen->lines().value(0), u"12  Lacking food"_s);
    QVERIFY(thisfood->isVisible());
    // The pads take the food's unit: a screen reader hears each column by its place in it.
    auto *hundreds = program.control<QGroupBox>(window::xselection, u"Frame4"_s);
    QVERIFY(hundreds);
    QCOMPARE(hundreds->title(), u"g"_s);
    QCOMPARE(fixture::accessibleName(hundreds), u"hundreds of grams"_s);

    QVERIFY(table->selectRow(0));
    QCOMPARE(chosen->lines().value(0), u"7  Test food"_s);
    // The row chosen already, chosen again, stays chosen: it is not unselected.
    toggle(0);
    // Toggling the row already chosen leaves it as the only selected row.
    QCOMPARE(table->selectedRows(), QList<int> {0});
    QCOMPARE(chosen->lines().value(0), u"7  Test food"_s);

    // And the walk goes on from the food chosen so.
    QTest::mouseClick(thisfood, Qt::LeftButton);
    // Choosing through the accessible interface leaves the window in the same state as a click, so
    // the food's serving button appears.
    QVERIFY(program.control<QPushButton>(window::xselection, u"avserving"_s)->isVisible());
}

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"
