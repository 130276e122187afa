// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"
#include "savedmealtwo.h"

#include "tellarin/analysis/savedsummary.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::asFile;
using analysisfixture::Run;
using analysisfixture::savedMealTwo;

namespace {

// Meal 3 of a row counted but never filled and a food whose name holds a comma, with
// every total 0.
const QStringList savedZeroTotals {
    u"meal 3  :  2 foods added"_s,
    u""_s,
    u" "_s,
    u"Bread, white  40 g"_s,
    u""_s,
    u"________________________________________________________________________________"_s,
    u""_s,
    u"energy                        0 kcal =  0 kJ"_s,
    u""_s,
    u"protein                       0 g"_s,
    u" "_s,
    u"fat                           0 g "_s,
    u"...saturated                  0 g "_s,
    u"...mono-unsaturated           0 g"_s,
    u"...polyunsaturated            0 g"_s,
    u" "_s,
    u"carbohydrate                  - "_s,
    u"...sugars                     -"_s,
    u"dietary fibre                 0 g "_s,
    u" "_s,
    u"alcohol                       -"_s,
    u"cholesterol                   - "_s,
    u" "_s,
    u"calcium                       -"_s,
    u"iron                          -"_s,
    u"magnesium                     -"_s,
    u"potassium                     -"_s,
    u"sodium                        -"_s,
    u"zinc                          -"_s,
    u"manganese                     -"_s,
    u"selenium                      -"_s,
    u""_s,
    u"vitamin A                     - "_s,
    u"...retinol                    -"_s,
    u"...carotene                   -"_s,
    u"vitamin E                     -"_s,
    u"vitamin K                     -"_s,
    u"vitamin B1                    -"_s,
    u"vitamin B2                    -"_s,
    u"niacin                        -"_s,
    u"pantothenate                  -"_s,
    u"vitamin B6                    -"_s,
    u"folate                        -"_s,
    u"vitamin B12                   -"_s,
    u"vitamin C                     -"_s,
    u""_s,
    u"________________________________________________________________________________"_s,
    u"newpage"_s,
};

// Builds the state the saving tests start from: meal 2 holds food 7 at 150 and food 12 at 40, meal
// 1 holds food 12 three times at 100, and meal 2's summary is shown.
void summariseMealTwo(Run &program)
{
    program.addFood(7, 150, 2);
    program.addFood(12, 40, 2);
    for (int n = 0; n < 3; ++n)
        program.addFood(12, 100, 1);
    program.toSummary();
    program.summarise(2);
}

// Gives an empty string both when the label is absent and when it is hidden, so comparing with
// QString() means no message is on screen.
QString saveMessage(const Run &program)
{
    auto *label = program.control<QLabel>(window::ymeals, u"savemessage"_s);
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace

class TestSavedSummary : public QObject {
    Q_OBJECT

private slots:
    void zeroTotalsAndUnfilledRow();
    void neverReadsBeyondTheLastRow();
    void saveAppendsTheShownSummary();
    void saveAfterPickingAnotherMealBeforeItsSummary();
    void failedWriteIsReported();
    void saveAfterTheEndIsRefused();
};

// Meal 3 counts two foods but only row 2 is filled; the empty row 1 still gives a line, a single
// space, so there is still one line per counted food.
void TestSavedSummary::zeroTotalsAndUnfilledRow()
{
    // The tests fill rows from 1, so 101 rows give rows 1 to 100.
    common::ValueTable meal(101, col::count);
    meal.at(2, col::name) = u"Bread, white"_s;
    meal.at(2, col::avgserving) = 40.0;
    meal.at(2, col::unit) = u"g"_s;
    ColumnValues totals;
    ColumnValues pcdv;
    ColumnValues pcrda;
    // Every column from col::kcal through col::vitaminc is 0 in all three sets; the expected lines
    // show which nutrients then print 0 and which print a dash.
    for (int column = col::kcal; column <= col::vitaminc; ++column) {
        totals[std::size_t(column)] = 0.0;
        pcdv[std::size_t(column)] = 0.0;
        pcrda[std::size_t(column)] = 0.0;
    }
    common::LineBuffer file;
    // The meal number comes first and the count of foods second, as the first expected line "meal
    // 3  :  2 foods added" shows.
    writeSavedSummary(file, {3, 2, meal, totals, pcdv, pcrda});
    QCOMPARE(file.lines(), savedZeroTotals);
}

// The count says 150 but the table holds only rows 1 to 100, so the header keeps 150 while only
// 100 food lines are written.
void TestSavedSummary::neverReadsBeyondTheLastRow()
{
    common::ValueTable meal(101, col::count);
    for (int row = 1; row <= 100; ++row)
        meal.at(row, col::name) = u"food %1"_s.arg(row);
    // One default-constructed value set stands in for the totals and both percentage sets.
    ColumnValues none;
    common::LineBuffer file;
    writeSavedSummary(file, {1, 150, meal, none, none, none});
    const QStringList lines = file.lines();
    QCOMPARE(lines.first(), u"meal 1  :  150 foods added"_s);
    // The block without foods is 46 lines (the 48 of savedZeroTotals less its two food lines),
    // plus one line per row.
    QCOMPARE(lines.size(), 46 + 100);
    // The food lines start at index 2, so row 100 lands at index 2 + 99 = 101 and the blank line
    // that closes the foods lands at 102.
    QCOMPARE(lines[101], u"food 100 "_s);
    QCOMPARE(lines[102], QString());
    QCOMPARE(lines.last(), u"newpage"_s);
}

void TestSavedSummary::saveAppendsTheShownSummary()
{
    Run program;
    summariseMealTwo(program);
    program.click(window::ymeals, u"savethese"_s);
    // Saving hides the button, so the same summary cannot be saved twice without being shown
    // again.
    QVERIFY(!program.shown(window::ymeals, u"savethese"_s));
    QCOMPARE(program.resultsText(program.shared.results.txtpath), asFile(savedMealTwo));
    QCOMPARE(saveMessage(program), QString());

    // Saving again needs the summary to be shown again; the blocks are identical.
    program.click(window::ymeals, u"seemeals"_s);
    program.summarise(2);
    QVERIFY(program.shown(window::ymeals, u"savethese"_s));
    program.click(window::ymeals, u"savethese"_s);
    // The second save appends to the file rather than replacing it.
    QCOMPARE(program.resultsText(program.shared.results.txtpath), asFile(savedMealTwo + savedMealTwo));
}

void TestSavedSummary::saveAfterPickingAnotherMealBeforeItsSummary()
{
    Run program;
    summariseMealTwo(program);
    program.click(window::ymeals, u"seemeals"_s);
    // Leaving the summary for the meal list keeps the save button shown, so it can still be
    // pressed after another meal is picked.
    QVERIFY(program.shown(window::ymeals, u"savethese"_s));
    program.click(window::ymeals, u"Option1"_s);
    program.click(window::ymeals, u"savethese"_s);
    // The newly picked meal's number and foods, with the totals shown before.
    QStringList expected = savedMealTwo;
    expected.replace(0, u"meal 1  :  3 foods added"_s);
    // Meal 2's two food lines at indices 2 and 3 become meal 1's foods, and a third line is
    // inserted after them; every line after that keeps meal 2's totals.
    expected.replace(2, u"Lacking food  100 g"_s);
    expected.replace(3, u"Lacking food  100 g"_s);
    expected.insert(4, u"Lacking food  100 g"_s);
    QCOMPARE(program.resultsText(program.shared.results.txtpath), asFile(expected));
}

void TestSavedSummary::failedWriteIsReported()
{
    Run program;
    summariseMealTwo(program);
    // /dev/full opens for writing but every write fails with no space left on the device, so
    // create succeeds and the failure only shows when the summary is written.
    QVERIFY(program.shared.results.summariesFile.create(u"/dev/full"_s));
    program.click(window::ymeals, u"savethese"_s);
    QVERIFY(program.shared.results.summariesFile.failed());
    QCOMPARE(saveMessage(program),
             u"This summary could not be saved (/dev/full could not be written: No space left on device)."_s);
    QVERIFY(!program.shown(window::ymeals, u"savethese"_s));
    // The program goes on.
    program.click(window::ymeals, u"seemeals"_s);
    program.summarise(2);
    // A full listing in Picture2 shows the window still summarises after the failed write.
    QCOMPARE(program.lines(window::ymeals, u"Picture2"_s).size(), 39);
}

void TestSavedSummary::saveAfterTheEndIsRefused()
{
    Run program;
    summariseMealTwo(program);
    program.click(window::ymeals, u"end"_s);
    // The end writes "finished" and closes the results; the unchanged file after the click shows
    // that nothing more was appended.
    QCOMPARE(program.resultsText(program.shared.results.txtpath), u"finished\n"_s);
    program.click(window::ymeals, u"savethese"_s);
    QCOMPARE(program.resultsText(program.shared.results.txtpath), u"finished\n"_s);
    QCOMPARE(saveMessage(program),
             u"The saved results have already been closed for printing: this summary can "
             u"no longer be saved."_s);
    QVERIFY(!program.shown(window::ymeals, u"savethese"_s));
}

QTEST_MAIN(TestSavedSummary)
#include "test_savedsummary.moc"
