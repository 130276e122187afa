// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"

#include "quenby/analysis/analysisscreen.h"

#include "common/ui/fonts.h"
#include "common/ui/look.h"

#include "../../common/drawnshapes.h"

#include <QGroupBox>

using namespace quenby;
using namespace Qt::StringLiterals;
using analysisfixture::Run;
using common::Primitive;

namespace {

// Builds a food record on up to three shelves. shelf2 and shelf3 default to 0, so a food sits on
// one shelf unless more codes are given; theShelfList uses this to put one food on two shelves and
// another on shelves 1 and 3.
fixture::Food onShelves(int number, const QString &name, int shelf1, int shelf2 = 0, int shelf3 = 0)
{
    fixture::Food f = fixture::food(number, name);
    f.shelf1 = shelf1;
    f.shelf2 = shelf2;
    f.shelf3 = shelf3;
    return f;
}

// Always food 3, "Apple". Only the serving description and the average serving vary, so the label
// and button texts in the tests below differ only by those two values.
fixture::Food served(const QString &servingtext, double avgserving)
{
    fixture::Food f = fixture::food(3, u"Apple"_s);
    f.servingtext = servingtext;
    f.avgserving = avgserving;
    return f;
}

// Reads the texts of List1 in row order. The list pointer is used without a check, so call this
// only once the analysis window has been opened.
QStringList listed(const Run &run)
{
    QStringList items;
    const auto *list = run.analyseControl<QListWidget>(u"List1"_s);
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// Like listed(), this expects the analysis window to be open and the named control to be a QLabel.
QString labelText(const Run &run, const QString &name)
{
    return run.analyseControl<QLabel>(name)->text();
}

// A rich food alone on shelf 1, picked and confirmed in the amount from the pad.
void analyseRichFood(Run &run, int amount)
{
    run.openShelf(1);
    run.pickFood(42);
    run.clickAnalyse(u"foodOK"_s);
    run.padAmount(amount);
    // After yesamount the analysis is on screen with the meal choice, which is where
    // theAnalysisOnScreen, notAddingWritesNothing and comingBackStartsAgain pick up.
    run.clickAnalyse(u"yesamount"_s);
}

} // namespace

// Drives the analysis window through the Run fixture. Each slot builds its own Run on its own food
// list, so no test depends on another's state or order.
class TestAnalyseWindow : public QObject {
    Q_OBJECT

private slots:
    void theShelfList();
    void aShelfWithoutFoodsListsNothing();
    void nothingIsChosenUntilTheUserChooses();
    // Qt Test runs pickingAFood once for each row added here, with QFETCH reading that row's
    // columns.
    void pickingAFood_data();
    void pickingAFood();
    void anotherFoodKeepsTheList();
    void theAverageServingIsTheAmount();
    void amountsFromThePad_data();
    void amountsFromThePad();
    void thePadShowsWhatItHoldsWhenOpenedAgain();
    void theFoodChosenByNumber();
    void fromTheAddByNumberWindow();
    void theAnalysisOnScreen();
    void notAddingWritesNothing();
    void addingToAMealSavesItsResults();
    void aFoodIsAddedOnlyOnce();
    void aFailedWriteIsToldInTheWindow();
    void waysOut_data();
    void waysOut();
    void comingBackStartsAgain();
};

void TestAnalyseWindow::theShelfList()
{
    // Pear carries shelf 1 as its second code and Banana as its first and third. Shelf 1 must
    // therefore list Apple, Pear and Banana in number order, while Cherry is only on shelf 3.
    Run run({onShelves(3, u"Apple"_s, 1), onShelves(7, u"Pear"_s, 2, 1), onShelves(12, u"Banana"_s, 1, 0, 1),
             onShelves(150, u"Cherry"_s, 3)});
    run.openShelf(1, u"fruit"_s);
    // openShelf hides the main menu and shows the analysis window, so only the analysis window may
    // be visible.
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::analyse});
    QCOMPARE(run.analyse()->windowTitle(), u"Quenby : Nutrient analysis of a food"_s);
    QCOMPARE(labelText(run, u"Label1"_s), u"Click on a food in the list of fruit below "_s);
    // A food on two shelves is on both lists, but once on each.
    QCOMPARE(listed(run), (QStringList {u"003  Apple"_s, u"007  Pear"_s, u"012  Banana"_s}));
    QVERIFY(run.shown(window::analyse, u"List1"_s));
    // Before a food is chosen, every control of the later steps stays hidden: the choice, amount,
    // analysis and exit buttons other than gomain.
    for (const QString &hidden : {u"foodOK"_s, u"another"_s, u"Frame1"_s, u"Frame3"_s, u"Label2"_s, u"yesamount"_s,
                                  u"Picture1"_s, u"Picture2"_s, u"Frame2"_s, u"seetotal"_s, u"browse"_s, u"addafood"_s})
        QVERIFY2(!run.shown(window::analyse, hidden), qPrintable(hidden));
    QVERIFY(run.shown(window::analyse, u"gomain"_s));
    QVERIFY(!fixture::isBusyPointer());

    run.clickAnalyse(u"gomain"_s);
    // gomain unloads the window. flushUnloaded lets that finish before openShelf shows the window
    // anew, so the list checked next is the one built for shelf 3.
    run.program.flushUnloaded();
    run.openShelf(3, u"stone fruit"_s);
    QCOMPARE(listed(run), QStringList {u"150  Cherry"_s});
}

void TestAnalyseWindow::aShelfWithoutFoodsListsNothing()
{
    Run run({onShelves(3, u"Apple"_s, 1)});
    // Shelf 9 holds no food. The prompt still names the shelf, and gomain must still lead back to
    // the main menu.
    run.openShelf(9, u"flour"_s);
    QVERIFY(listed(run).isEmpty());
    QCOMPARE(labelText(run, u"Label1"_s), u"Click on a food in the list of flour below "_s);
    run.clickAnalyse(u"gomain"_s);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::Form1});
}

void TestAnalyseWindow::nothingIsChosenUntilTheUserChooses()
{
    Run run({onShelves(3, u"Apple"_s, 1), onShelves(7, u"Pear"_s, 1)});
    run.openShelf(1, u"fruit"_s);
    auto *list = run.analyseControl<QListWidget>(u"List1"_s);
    QVERIFY(list->hasFocus());
    // The list has focus but no current row, so nothing counts as picked. The label keeps the
    // prompt and foodOK and another stay hidden.
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(labelText(run, u"Label1"_s), u"Click on a food in the list of fruit below "_s);
    QVERIFY(!run.shown(window::analyse, u"foodOK"_s));
    QVERIFY(!run.shown(window::analyse, u"another"_s));

    // The arrow keys choose, as in any list: the first key down picks the first food.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(labelText(run, u"Label1"_s), u"food  3 :  Apple : average serving = 100 g  (1 medium)"_s);
    QVERIFY(run.shown(window::analyse, u"foodOK"_s));
    QTest::keyClick(list, Qt::Key_Down);
    // foodno follows the current row: the second Down moves from Apple to Pear.
    QCOMPARE(run.shared().foodno.toNumber(), 7.0);
    QCOMPARE(labelText(run, u"Label1"_s), u"food  7 :  Pear : average serving = 100 g  (1 medium)"_s);
}

void TestAnalyseWindow::pickingAFood_data()
{
    QTest::addColumn<QString>("servingtext");
    QTest::addColumn<double>("avgserving");
    QTest::addColumn<QString>("label");
    // An empty useaverage means the button must be hidden. A non-empty one is the text the button
    // must show.
    QTest::addColumn<QString>("useaverage"); // empty: the button is hidden
    const QString prompt = u"Click on a food in the list of test shelf below "_s;
    // With an average serving of -1 the label is the short form and there is no average-serving
    // button. With 0 the label keeps the prompt, while the button is shown with its own name as
    // text.
    QTest::newRow("no average serving") << u"1 medium"_s << -1.0 << u"food  3 : Apple"_s << QString();
    QTest::newRow("serving described") << u"1 medium"_s << 182.0
                                       << u"food  3 :  Apple : average serving = 182 g  (1 medium)"_s
                                       << u"use the average serving = 182 g  (1 medium)"_s;
    // A blank description and an empty one are written differently by the label and by the button,
    // as these two rows expect.
    QTest::newRow("description a blank") << u" "_s << 100.0 << u"food  3 :  Apple : average serving = 100 g"_s
                                         << u"use the average serving = 100 g  ( )"_s;
    QTest::newRow("description empty") << QString() << 150.0 << u"food  3 :  Apple : average serving = 150 g  ()"_s
                                       << u"use the average serving = 150 g"_s;
    QTest::newRow("average serving 0") << u"1 medium"_s << 0.0 << prompt << u"useaverage"_s;
    QTest::newRow("a fraction of a gram")
        << u"1 oz"_s << 28.35 << u"food  3 :  Apple : average serving = 28.35 g  (1 oz)"_s
        << u"use the average serving = 28.35 g  (1 oz)"_s;
}

void TestAnalyseWindow::pickingAFood()
{
    QFETCH(QString, servingtext);
    QFETCH(double, avgserving);
    QFETCH(QString, label);
    QFETCH(QString, useaverage);
    Run run({served(servingtext, avgserving)});
    run.openShelf(1);
    run.pickFood(3);
    QCOMPARE(labelText(run, u"Label1"_s), label);
    QVERIFY(run.shown(window::analyse, u"foodOK"_s));
    QVERIFY(run.shown(window::analyse, u"another"_s));
    QCOMPARE(run.shared().foodno.toNumber(), 3.0);
    QCOMPARE(run.shared().foodname.toText(), u"Apple"_s);

    run.clickAnalyse(u"foodOK"_s);
    // foodOK moves from the list to Frame1, whose title and enterserv text name the picked food.
    for (const QString &hidden : {u"List1"_s, u"foodOK"_s, u"another"_s})
        QVERIFY2(!run.shown(window::analyse, hidden), qPrintable(hidden));
    QVERIFY(run.shown(window::analyse, u"Frame1"_s));
    QCOMPARE(run.analyseControl<QGroupBox>(u"Frame1"_s)->title(), u"food 3 : Apple"_s);
    QCOMPARE(run.analyseControl<QPushButton>(u"enterserv"_s)->text(), u"enter the amount of Apple"_s);
    QCOMPARE(run.shown(window::analyse, u"useaverage"_s), !useaverage.isEmpty());
    if (!useaverage.isEmpty())
        QCOMPARE(run.analyseControl<QPushButton>(u"useaverage"_s)->text(), useaverage);
}

void TestAnalyseWindow::anotherFoodKeepsTheList()
{
    Run run({onShelves(3, u"Apple"_s, 1), onShelves(7, u"Pear"_s, 1)});
    run.openShelf(1);
    run.pickFood(3);
    // another hides the two buttons and shows the list again, but Label1 keeps the last food
    // picked until a new one is clicked.
    run.clickAnalyse(u"another"_s);
    QVERIFY(!run.shown(window::analyse, u"foodOK"_s));
    QVERIFY(!run.shown(window::analyse, u"another"_s));
    QVERIFY(run.shown(window::analyse, u"List1"_s));
    QCOMPARE(labelText(run, u"Label1"_s), u"food  3 :  Apple : average serving = 100 g  (1 medium)"_s);
    // The same food again, or another one, offers the buttons again.
    run.pickFood(3);
    QVERIFY(run.shown(window::analyse, u"foodOK"_s));
    run.pickFood(7);
    QCOMPARE(labelText(run, u"Label1"_s), u"food  7 :  Pear : average serving = 100 g  (1 medium)"_s);
    QCOMPARE(run.shared().foodno.toNumber(), 7.0);
}

void TestAnalyseWindow::theAverageServingIsTheAmount()
{
    // Each serving gets a fresh Run. For 0 the amount is still taken as 0 g and worded as "0 g of
    // Apple".
    for (const double serving : {182.0, 0.0}) {
        Run run({served(u"1 medium"_s, serving)});
        run.openShelf(1);
        run.pickFood(3);
        run.clickAnalyse(u"foodOK"_s);
        run.clickAnalyse(u"useaverage"_s);
        const QString amount = QString::number(serving);
        QCOMPARE(run.shared().foodamount.toNumber(), serving);
        QVERIFY(!run.shown(window::analyse, u"Frame1"_s));
        QCOMPARE(labelText(run, u"Label1"_s), amount + u" g of Apple"_s);
        // Label2 carries a line break before " of", unlike Label1.
        QCOMPARE(labelText(run, u"Label2"_s), amount + u" g\n of Apple"_s);
        for (const QString &visible : {u"Label1"_s, u"Label2"_s, u"yesamount"_s, u"noamount"_s})
            QVERIFY2(run.shown(window::analyse, visible), qPrintable(visible));

        // Refused: the choice of amount is offered again, the amount text stays above.
        run.clickAnalyse(u"noamount"_s);
        for (const QString &hidden : {u"Label2"_s, u"yesamount"_s, u"noamount"_s})
            QVERIFY2(!run.shown(window::analyse, hidden), qPrintable(hidden));
        QVERIFY(run.shown(window::analyse, u"Frame1"_s));
        QCOMPARE(labelText(run, u"Label1"_s), amount + u" g of Apple"_s);
    }
}

void TestAnalyseWindow::amountsFromThePad_data()
{
    QTest::addColumn<int>("amount");
    // The amount 0 clicks only the top button of each column. padAmount clicks Option6, Option17
    // and Option27. For 150 it clicks Option7 (6 + 1), Option22 (17 + 5) and Option27 (27 + 0).
    QTest::newRow("the top buttons") << 0;
    QTest::newRow("150") << 150;
    QTest::newRow("7") << 7;
    // 1999 is the largest amount the pad can take. padAmount clicks Option16 for the thousand,
    // then Option15, Option26 and Option36. 1000 needs Option16 and the three top buttons.
    QTest::newRow("the largest") << 1999;
    QTest::newRow("1000") << 1000;
}

void TestAnalyseWindow::amountsFromThePad()
{
    QFETCH(int, amount);
    Run run({served(u"1 medium"_s, 182)});
    run.openShelf(1);
    run.pickFood(3);
    run.clickAnalyse(u"foodOK"_s);
    run.clickAnalyse(u"enterserv"_s);
    QVERIFY(run.shown(window::analyse, u"Frame3"_s));
    QVERIFY(!run.shown(window::analyse, u"Frame1"_s));
    // Frame3 replaces Frame1 while the pad is open, and its title names the units.
    QCOMPARE(run.analyseControl<QGroupBox>(u"Frame3"_s)->title(),
             u" Enter the amount of food (in grams, or mL for liquids)"_s);
    // Out of the pad and in again: padAmount opens it itself.
    run.clickAnalyse(u"Command3"_s);
    run.clickAnalyse(u"noamount"_s);
    run.padAmount(amount);
    QCOMPARE(run.shared().foodamount.toNumber(), double(amount));
    QVERIFY(!run.shown(window::analyse, u"Frame3"_s));
    QVERIFY(!run.shown(window::analyse, u"Frame1"_s));
    QCOMPARE(labelText(run, u"Label1"_s), u"%1 g of Apple"_s.arg(amount));
    QVERIFY(run.shown(window::analyse, u"yesamount"_s));
}

void TestAnalyseWindow::thePadShowsWhatItHoldsWhenOpenedAgain()
{
    Run run({served(u"1 medium"_s, 182)});
    run.openShelf(1);
    run.pickFood(3);
    run.clickAnalyse(u"foodOK"_s);
    // For 1250, padAmount clicks Option16, Option8 (6 + 2), Option22 (17 + 5) and Option27 (27 +
    // 0).
    run.padAmount(1250);
    QCOMPARE(run.shared().foodamount.toNumber(), 1250.0);
    run.clickAnalyse(u"noamount"_s);
    run.clickAnalyse(u"enterserv"_s);
    // The digits were taken and set back to 0, and so were their buttons.
    QVERIFY(!run.analyseControl<QRadioButton>(u"Option16"_s)->isChecked());
    for (const QString &top : {u"Option6"_s, u"Option17"_s, u"Option27"_s})
        QVERIFY2(run.analyseControl<QRadioButton>(top)->isChecked(), qPrintable(top));
    QVERIFY(!run.analyseControl<QRadioButton>(u"Option8"_s)->isChecked());
    // Option30 is units 3 (27 + 3). With the other columns at 0 the amount becomes 3, not 1253.
    run.clickAnalyse(u"Option30"_s);
    run.clickAnalyse(u"Command3"_s);
    QCOMPARE(run.shared().foodamount.toNumber(), 3.0);
}

void TestAnalyseWindow::theFoodChosenByNumber()
{
    Run run({fixture::food(5), analysisfixture::richFoodRecord()});
    run.openByNumber(42);
    // openByNumber sets numberchosen to 1, and the window puts it back to 0 once the food is
    // taken. The list is skipped and the amount step opens at once with an empty Label1.
    QCOMPARE(run.shared().numberchosen, 0);
    QCOMPARE(run.shared().foodno.toNumber(), 42.0);
    QVERIFY(!run.shown(window::analyse, u"List1"_s));
    QVERIFY(labelText(run, u"Label1"_s).isEmpty());
    QVERIFY(run.shown(window::analyse, u"Frame1"_s));
    QCOMPARE(run.analyseControl<QGroupBox>(u"Frame1"_s)->title(), u"food 42 : Rich food"_s);
    QCOMPARE(run.analyseControl<QPushButton>(u"useaverage"_s)->text(),
             u"use the average serving = 150 g  (1 portion)"_s);
    // A food reached by number is weighed in grams, as the serving unit shows.
    QCOMPARE(run.shared().servingunit.toText(), u"g"_s);
    run.clickAnalyse(u"useaverage"_s);
    QCOMPARE(labelText(run, u"Label1"_s), u"150 g of Rich food"_s);
}

void TestAnalyseWindow::fromTheAddByNumberWindow()
{
    Run run({fixture::food(5), analysisfixture::richFoodRecord()});
    // The clicks on the add-by-number window choose a food by number. The Frame1 title then shows
    // it reached food 42 and not food 5.
    run.click(window::Form1, u"addbyno"_s);
    run.click(window::addfood, u"Option1"_s);
    run.click(window::addfood, u"Option15"_s);
    run.click(window::addfood, u"Option23"_s);
    run.click(window::addfood, u"OK"_s);
    run.click(window::addfood, u"goanalyse"_s);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::analyse});
    QCOMPARE(run.shared().numberchosen, 0);
    QCOMPARE(run.analyseControl<QGroupBox>(u"Frame1"_s)->title(), u"food 42 : Rich food"_s);
    QVERIFY(!fixture::isBusyPointer());
}

void TestAnalyseWindow::theAnalysisOnScreen()
{
    Run run({analysisfixture::richFoodRecord()});
    // refgroup is set to another group beforehand so that the check further down shows the
    // analysis switching to the food-labelling group itself.
    run.shared().refgroup = 4;
    analyseRichFood(run, 150);
    for (const QString &hidden : {u"yesamount"_s, u"noamount"_s, u"Label2"_s, u"addtomeal"_s, u"seetotal"_s})
        QVERIFY2(!run.shown(window::analyse, hidden), qPrintable(hidden));
    for (const QString &visible : {u"Label1"_s, u"Picture1"_s, u"Picture2"_s, u"Frame2"_s, u"Option1"_s, u"Option5"_s})
        QVERIFY2(run.shown(window::analyse, visible), qPrintable(visible));
    QVERIFY(!fixture::isBusyPointer());
    QCOMPARE(run.shared().refgroup, labelgroup);

    const auto *upper = run.analyseControl<common::PictureBox>(u"Picture1"_s);
    const auto *lower = run.analyseControl<common::PictureBox>(u"Picture2"_s);
    QCOMPARE(upper->lines().size(), 12);
    // 150 g of richFood's 52.9 kcal per 100 g is 79.35, shown as 79 kcal.
    QCOMPARE(upper->lines().first(), analysisfixture::placed({{6, u"energy"_s}, {27, u"79  kcal    ( 331 kJ)"_s}}));
    QCOMPARE(lower->lines().size(), 15);
    // 30 mg of vitamin C per 100 g times 1.5 gives 45 mg. Against labellingReference's 60, that is
    // 75 %.
    QCOMPARE(lower->lines()[9], analysisfixture::placed({{3, u"vitamin C"_s}, {19, u"45 mg"_s}, {31, u"75 % RDA"_s}}));
    // Both are printed in the small font that keeps the rows clear of the pies.
    const auto printed = [](int column, const QString &text) {
        // The expected first primitive of each picture: black text in sansFont(7) at the same
        // column as the placed() line.
        return Primitive {.kind = Primitive::Kind::Text,
                          .color = common::colour::black,
                          .column = column,
                          .text = text,
                          .font = common::sansFont(7)};
    };
    QCOMPARE(upper->drawing().front(), printed(6, u"energy"_s));
    QCOMPARE(lower->drawing().front(), printed(3, u"vitamin A"_s));
    // The pies beside the text, the bars beside the vitamins.
    const auto circles = [](const common::PictureBox *box) {
        int n = 0;
        for (const Primitive &p : fixture::shapes(*box))
            n += p.kind == Primitive::Kind::Circle;
        return n;
    };
    // Exactly two circles are expected in the upper picture, among whatever other shapes it holds.
    QCOMPARE(circles(upper), 2);
    // The lower picture's shape count is tied to its 15 text lines. A change in the number of
    // vitamin and mineral rows changes this count.
    QCOMPARE(int(fixture::shapes(*lower).size()), 12 * 2 + 15);

    // Choosing a meal shows addtomeal and sets mealno. Option5 sets it to 0, which means the food
    // is not added.
    run.clickAnalyse(u"Option3"_s);
    QVERIFY(run.shown(window::analyse, u"addtomeal"_s));
    QCOMPARE(run.shared().mealno, 3);
    run.clickAnalyse(u"Option5"_s);
    QCOMPARE(run.shared().mealno, 0);
}

void TestAnalyseWindow::notAddingWritesNothing()
{
    Run run({analysisfixture::richFoodRecord()});
    analyseRichFood(run, 150);
    // Option2 then Option5: only the last choice counts, so this food goes to no meal.
    run.clickAnalyse(u"Option2"_s);
    run.clickAnalyse(u"Option5"_s);
    run.clickAnalyse(u"addtomeal"_s);
    QVERIFY(run.resultsLines().isEmpty());
    // The export file holds only its heading and the results file nothing, since no food was
    // added.
    QCOMPARE(run.exportLines(), QStringList {exportHeading()});
    // Row 5 of mealtot, which collects foods of every meal in addingToAMealSavesItsResults, must
    // stay zero for all columns from nfoods on.
    for (int column = col::nfoods; column < col::count; ++column)
        QCOMPARE(std::as_const(run.shared().mealtot).at(5, column).toNumber(), 0.0);
    QVERIFY(!run.shown(window::analyse, u"Frame2"_s));
    // After addtomeal the meal frame goes away and the exits appear, with the pictures still
    // shown.
    for (const QString &visible : {u"seetotal"_s, u"browse"_s, u"addafood"_s, u"Picture1"_s, u"Picture2"_s})
        QVERIFY2(run.shown(window::analyse, visible), qPrintable(visible));
    QVERIFY(!run.shown(window::analyse, u"savemessage"_s));
}

void TestAnalyseWindow::addingToAMealSavesItsResults()
{
    Run run({analysisfixture::richFoodRecord()});
    run.addFood(42, 150, 2);
    QCOMPARE(std::as_const(run.shared().mealtot).at(2, col::nfoods).toNumber(), 1.0);
    QCOMPARE(std::as_const(run.shared().mealtot).at(5, col::kcal).toNumber(), 79.0);
    QStringList results = run.resultsLines();
    // Each added food writes 21 lines to the results file: a counter line, then the food line at
    // index 4 with its meal, place in the meal, amount, name and number.
    QCOMPARE(results.size(), 21);
    QCOMPARE(results[0], u" 1 "_s);
    QCOMPARE(results[4], u"meal 2  food 1 :  150 g of Rich food [ # 42 ]"_s);
    // The export row starts with meal and amount. Values are for 150 g, so protein 10 per 100 g
    // becomes 15.0 and carbohydrate 20 becomes 30.0.
    QCOMPARE(run.exportLines(),
             (QStringList {exportHeading(),
                           u" 2 , 150 ,Rich food,79,331,15.0,30.0,11.9,18.1,7.5,3.8,2.8,0.9,6.0,3.2,"
                           "2.4,47,180,510,0.6,2.0,0.18,0.30,1,0.5,36,45,401,180,2.9,18"_s}));
    QVERIFY(!run.shown(window::analyse, u"savemessage"_s));

    // The next visit adds the second food of the meal behind the first.
    run.clickAnalyse(u"gomain"_s);
    run.program.flushUnloaded();
    run.addFood(42, 20, 2);
    results = run.resultsLines();
    // The second food's 21 lines follow the first's, its place in meal 2 is 2, and the export file
    // gains a second row.
    QCOMPARE(results.size(), 42);
    QCOMPARE(results[21], u" 1 "_s);
    QCOMPARE(results[25], u"meal 2  food 2 :  20 g of Rich food [ # 42 ]"_s);
    QCOMPARE(run.exportLines().size(), 3);
    QCOMPARE(std::as_const(run.shared().mealtot).at(5, col::nfoods).toNumber(), 2.0);
}

void TestAnalyseWindow::aFoodIsAddedOnlyOnce()
{
    Run run({analysisfixture::richFoodRecord()});
    run.addFood(42, 150, 1);
    // The frame with the meals and its OK are gone.
    QVERIFY(!run.shown(window::analyse, u"Frame2"_s));
    QVERIFY(!run.shown(window::analyse, u"addtomeal"_s));
    QVERIFY(!run.shown(window::analyse, u"yesamount"_s));
    QCOMPARE(run.resultsLines().size(), 21);
}

void TestAnalyseWindow::aFailedWriteIsToldInTheWindow()
{
    // Writing to /dev/full always fails with "No space left on device", which lets the test force
    // a failed write where the system has that device.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    Run run({analysisfixture::richFoodRecord()});
    // Only the results file is pointed at /dev/full, so the export row of the first food can still
    // be written.
    QVERIFY(run.shared().resultsFile.create(u"/dev/full"_s));
    analyseRichFood(run, 150);
    run.clickAnalyse(u"Option4"_s);
    run.clickAnalyse(u"addtomeal"_s);
    QVERIFY(run.shown(window::analyse, u"savemessage"_s));
    const QString message = labelText(run, u"savemessage"_s);
    QVERIFY2(message.startsWith(u"This food is counted in meal 4, but its analysis for the printout could not be "
                                "saved (/dev/full could not be written: No space left on device)"_s),
             qPrintable(message));
    // The food is in the meal all the same, and its export row was written.
    QCOMPARE(std::as_const(run.shared().mealtot).at(4, col::nfoods).toNumber(), 1.0);
    // Heading plus one row: the export write is separate from the failed results write.
    QCOMPARE(run.exportLines().size(), 2);

    // The next food's analysis is not added after the failure; its export row meets a failure of its own.
    run.clickAnalyse(u"gomain"_s);
    run.program.flushUnloaded();
    // Now the export file fails too. The results file is not tried again after its earlier
    // failure, and the message reports both failures in one sentence.
    QVERIFY(run.shared().exportFile.create(u"/dev/full"_s));
    run.addFood(42, 20, 4);
    const QString second = labelText(run, u"savemessage"_s);
    QCOMPARE(second,
             u"This food is counted in meal 4, but its analysis for the printout could not be saved (an "
             u"earlier write failed, so nothing more is added: /dev/full could not be written: No space left "
             u"on device), and its row of the export file could not be saved (/dev/full could not be written: "
             u"No space left on device)."_s);
}

void TestAnalyseWindow::waysOut_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    // afterAdding false leaves straight from the shelf list. true leaves after a food has been
    // added to meal 1.
    QTest::addColumn<bool>("afterAdding");
    QTest::newRow("back to main menu at once") << u"gomain"_s << window::Form1 << false;
    QTest::newRow("back to main menu") << u"gomain"_s << window::Form1 << true;
    QTest::newRow("browse the supermarket") << u"browse"_s << window::browse1 << true;
    QTest::newRow("add a food by number") << u"addafood"_s << window::addfood << true;
    QTest::newRow("see total to date") << u"seetotal"_s << window::seemeal << true;
}

void TestAnalyseWindow::waysOut()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(bool, afterAdding);
    Run run({analysisfixture::richFoodRecord()});
    if (afterAdding)
        run.addFood(42, 150, 1);
    else
        run.openShelf(1);
    run.clickAnalyse(button);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {target});
    // Leaving unloads the analysis window rather than only hiding it, and the busy pointer must
    // not remain.
    QVERIFY(!fixture::isLoaded(*run.program.windows, window::analyse));
    QVERIFY(!fixture::isBusyPointer());
}

void TestAnalyseWindow::comingBackStartsAgain()
{
    Run run({analysisfixture::richFoodRecord()});
    analyseRichFood(run, 150);
    // Leaving after an analysis and coming back must not keep its state.
    run.clickAnalyse(u"gomain"_s);
    run.program.flushUnloaded();
    run.openShelf(1);
    QVERIFY(run.shown(window::analyse, u"List1"_s));
    QVERIFY(!run.shown(window::analyse, u"Picture1"_s));
    // Picture1 is hidden and its lines are emptied as well, and the list is built again from shelf
    // 1.
    QVERIFY(run.analyseControl<common::PictureBox>(u"Picture1"_s)->lines().isEmpty());
    QCOMPARE(listed(run), QStringList {u"042  Rich food"_s});
}

// QTEST_MAIN creates the application and runs every private slot of TestAnalyseWindow. Each data
// function feeds the slot of the same name.
QTEST_MAIN(TestAnalyseWindow)
#include "test_analysewindow.moc"
