// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"

#include "quenby/analysis/populationgroups.h"
#include "quenby/mainwindow/form1.h"

#include "../../common/drawnshapes.h"

#include <QGroupBox>

using namespace quenby;
using namespace Qt::StringLiterals;
using analysisfixture::placed;
using analysisfixture::Run;

namespace {

// Food number 10 at 64 kcal and 268 kJ per 100. Its unit is ml, so listings and printouts say "200
// ml of Milk", and 200 ml gives 128 kcal and 536 kJ.
fixture::Food milk()
{
    fixture::Food f = analysisfixture::foodWith(10, u"Milk"_s,
                                                {{col::kcal, 64},
                                                 {col::kj, 268},
                                                 {col::protein, 3.4},
                                                 {col::fat, 3.6},
                                                 {col::carbohydrate, 4.8},
                                                 {col::vitaminc, 1},
                                                 {col::calcium, 120}});
    f.unit = u"ml"_s;
    return f;
}

// Milk and the rich food on shelf 1, the rich food last so that both are listed.
std::vector<fixture::Food> foods()
{
    return {milk(), analysisfixture::richFoodRecord()};
}

// Some controls are labels and others are picture boxes. The QLabel lookup returns null for a name
// that is not a label, so the text is then read from the PictureBox of that name.
QString text(const Run &run, const QString &name)
{
    if (const auto *label = run.seemealControl<QLabel>(name))
        return label->text();
    return run.seemealControl<common::PictureBox>(name)->text();
}

QStringList lines(const Run &run, const QString &picture)
{
    return run.seemealControl<common::PictureBox>(picture)->lines();
}

bool checked(const Run &run, const QString &option)
{
    return run.seemealControl<QRadioButton>(option)->isChecked();
}

// 150 g of the rich food in meal 1 and 200 ml of milk in meal 3.
void twoMeals(Run &run)
{
    run.addFood(42, 150, 1);
    run.clickAnalyse(u"gomain"_s);
    run.program.flushUnloaded();
    run.addFood(10, 200, 3);
}

// The total is 207 kcal and 867 kJ. The milk's 128 kcal and 536 kJ leave 79 kcal and 331 kJ for
// the 150 g of the rich food. placed gets pairs of a position and a text, so the energy figures
// start at column 26.
const QString totalEnergy = placed({{6, u"energy"_s}, {26, u"207  kcal    ( 867 kJ)"_s}});
const QString milkEnergy = placed({{6, u"energy"_s}, {26, u"128  kcal    ( 536 kJ)"_s}});

} // namespace

class TestSeemealWindow : public QObject {
    Q_OBJECT

private slots:
    void theMealsThatHoldFoodsAreOffered();
    void okTwiceComparesTheTotalWithFoodLabelling();
    void aMealAgainstAGroup();
    void theGroupOptions_data();
    void theGroupOptions();
    void theTotalBeforeAnyFood();
    void anotherComparison();
    void savingTheResults();
    void hiddenAndShownAgain();
    void aFoodNotAddedLeavesNoMealToAnalyse();
    void theSavedResultsAreThoseOnScreen();
    void backToTheMainMenuAndAFreshWindow();
    void aFailedSaveIsToldInTheWindow();
    void theWholeRunPrintsTheSections();
};

// seetotal opens only the seemeal window and resets mealno to 5 (the total to date) and refgroup
// to the labelling group, even though refgroup was 7. Only options for meals that hold food are
// offered: Option5 for meal 1, Option7 for meal 3 and Option9 for the total. Option6 and Option8
// stay hidden. The total and the labelling option start checked, and only Frame2 and gomain are
// visible.
void TestSeemealWindow::theMealsThatHoldFoodsAreOffered()
{
    Run run(foods());
    twoMeals(run);
    run.shared().refgroup = 7;
    run.clickAnalyse(u"seetotal"_s);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::seemeal});
    QCOMPARE(run.seemeal()->windowTitle(), u"Quenby: nutrient analysis of meals entered"_s);
    QCOMPARE(run.shared().mealno, 5);
    QCOMPARE(run.shared().refgroup, labelgroup);
    const QStringList offered {u"Option5"_s, u"Option7"_s, u"Option9"_s};
    for (const QString &option : {u"Option5"_s, u"Option6"_s, u"Option7"_s, u"Option8"_s, u"Option9"_s})
        QCOMPARE(run.shown(window::seemeal, option), offered.contains(option));
    QCOMPARE(run.seemealControl<QRadioButton>(u"Option7"_s)->text(), u"meal 3"_s);
    QVERIFY(checked(run, u"Option9"_s));
    QVERIFY(checked(run, u"Option24"_s));
    QVERIFY(run.shown(window::seemeal, u"Frame2"_s));
    QCOMPARE(run.seemealControl<QGroupBox>(u"Frame2"_s)->title(), u"Do you want to see the analysis of"_s);
    for (const QString &hidden : {u"Frame1"_s, u"Label1"_s, u"Label2"_s, u"Picture1"_s, u"Picture2"_s, u"printthis"_s,
                                  u"addafood"_s, u"browse"_s, u"repeatcompar"_s})
        QVERIFY2(!run.shown(window::seemeal, hidden), qPrintable(hidden));
    QVERIFY(run.shown(window::seemeal, u"gomain"_s));
    QVERIFY(!fixture::isBusyPointer());
}

void TestSeemealWindow::okTwiceComparesTheTotalWithFoodLabelling()
{
    Run run(foods());
    twoMeals(run);
    run.clickAnalyse(u"seetotal"_s);
    run.clickSeemeal(u"choosemeal"_s);
    QCOMPARE(text(run, u"Label1"_s), u" total to date"_s);
    QVERIFY(run.shown(window::seemeal, u"Label1"_s));
    QVERIFY(!run.shown(window::seemeal, u"Frame2"_s));
    QVERIFY(run.shown(window::seemeal, u"Frame1"_s));
    QCOMPARE(run.seemealControl<QGroupBox>(u"Frame1"_s)->title(),
             u"Do you want to compare the nutrients with reference values for a "_s);

    run.clickSeemeal(u"Command2"_s);
    QVERIFY(!run.shown(window::seemeal, u"Frame1"_s));
    QCOMPARE(text(run, u"Label2"_s), u"comparison with RDA for food labelling"_s);
    for (const QString &visible : {u"Label1"_s, u"Label2"_s, u"Picture1"_s, u"Picture2"_s, u"printthis"_s,
                                   u"repeatcompar"_s, u"addafood"_s, u"browse"_s, u"gomain"_s})
        QVERIFY2(run.shown(window::seemeal, visible), qPrintable(visible));
    QVERIFY(!run.shown(window::seemeal, u"Frame2"_s));
    QCOMPARE(lines(run, u"Picture1"_s).first(), totalEnergy);
    QCOMPARE(lines(run, u"Picture2"_s)[9], placed({{3, u"vitamin C"_s}, {19, u"47 mg"_s}, {31, u"78 % RDA"_s}}));
    QCOMPARE(run.shared().refunit, u" % RDA"_s);
    QVERIFY(!fixture::isBusyPointer());
}

// Option21 selects refgroup 16. The label keeps the RNI wording while the unit shows " % PRI".
// Milk gives 1 × 2 = 2 mg of vitamin C. Only one Circle is drawn because milk has no fatty acids
// to draw.
void TestSeemealWindow::aMealAgainstAGroup()
{
    Run run(foods(), 3);
    twoMeals(run);
    run.seeMeal(7, u"Option21"_s);
    QCOMPARE(run.shared().mealno, 3);
    QCOMPARE(run.shared().refgroup, 16);
    QCOMPARE(text(run, u"Label1"_s), u" meal 3"_s);
    // The label says RNI, the unit names the set in use.
    QCOMPARE(text(run, u"Label2"_s), u"comparison with RNI for a woman aged over 50 y"_s);
    QCOMPARE(lines(run, u"Picture1"_s).first(), milkEnergy);
    QCOMPARE(lines(run, u"Picture2"_s)[9], placed({{3, u"vitamin C"_s}, {20, u"2 mg"_s}, {32, u"1 % PRI"_s}}));
    // The energy pie of the meal, and no fat pie: milk has no fatty acids.
    int circles = 0;
    for (const common::Primitive &p : fixture::shapes(*run.seemealControl<common::PictureBox>(u"Picture1"_s)))
        circles += p.kind == common::Primitive::Kind::Circle;
    QCOMPARE(circles, 1);
}

// Each row gives an option, its caption, the refgroup it selects and the label text it stores in
// grouplabel. The option numbers are not in step with the group numbers: Option10 is group 5 and
// Option15 is group 10.
void TestSeemealWindow::theGroupOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("refgroup");
    QTest::addColumn<QString>("label");
    QTest::newRow("infant") << u"Option1"_s << u"infant 4-6m"_s << 1
                            << u"comparison with RNI for an infant aged 4 - 6 m"_s;
    QTest::newRow("child") << u"Option4"_s << u"child 1 - 3y"_s << 4
                           << u"comparison with RNI for a child aged 1 - 3 y"_s;
    QTest::newRow("child 4-6") << u"Option10"_s << u"child 4-6y"_s << 5
                               << u"comparison with RNI for a child aged 4 - 6 y"_s;
    QTest::newRow("man") << u"Option15"_s << u"man 25-50y"_s << 10 << u"comparison with RNI for a man aged 25 - 50 y"_s;
    QTest::newRow("man over 50") << u"Option16"_s << u"man over 50"_s << 11
                                 << u"comparison with RNI for a man aged over 50 y"_s;
    QTest::newRow("girl") << u"Option17"_s << u"girl 11-14y"_s << 12
                          << u"comparison with RNI for a girl aged 11 - 14 y"_s;
    QTest::newRow("woman over 50") << u"Option21"_s << u"woman over 50"_s << 16
                                   << u"comparison with RNI for a woman aged over 50 y"_s;
    QTest::newRow("lactating") << u"Option23"_s << u"lactating mother"_s << 18
                               << u"comparison with RNI for a lactating mother"_s;
    QTest::newRow("food labelling") << u"Option24"_s << u"food labelling RDA"_s << 19
                                    << u"comparison with RDA for food labelling"_s;
}

// Clicking an option sets refgroup and grouplabel at once and writes Label2, but Label2 stays
// hidden until the second OK draws the comparison. The last check pins the number of group options
// at 19.
void TestSeemealWindow::theGroupOptions()
{
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(int, refgroup);
    QFETCH(QString, label);
    Run run(foods());
    run.addFood(42, 150, 1);
    run.clickAnalyse(u"seetotal"_s);
    run.clickSeemeal(u"choosemeal"_s);
    QCOMPARE(run.seemealControl<QRadioButton>(option)->text(), caption);
    run.clickSeemeal(option);
    QCOMPARE(run.shared().refgroup, refgroup);
    QCOMPARE(run.shared().grouplabel, label);
    QCOMPARE(text(run, u"Label2"_s), label);
    QVERIFY(!run.shown(window::seemeal, u"Label2"_s));
    QCOMPARE(int(populationGroupOptions().size()), 19);
}

void TestSeemealWindow::theTotalBeforeAnyFood()
{
    Run run(foods());
    run.openShelf(1);
    run.pickFood(42);
    run.clickAnalyse(u"foodOK"_s);
    run.padAmount(100);
    run.clickAnalyse(u"yesamount"_s);
    run.clickAnalyse(u"Option5"_s);
    run.clickAnalyse(u"addtomeal"_s);
    run.seeMeal();
    for (const QString &meal : {u"Option5"_s, u"Option6"_s, u"Option7"_s, u"Option8"_s})
        QVERIFY(!run.shown(window::seemeal, meal));
    const QStringList upper = lines(run, u"Picture1"_s);
    QCOMPARE(upper.first(), placed({{6, u"energy"_s}, {28, u"0  kcal    ( 0 kJ)"_s}}));
    QCOMPARE(upper[1], placed({{6, u"protein"_s}, {28, u"0.0 g"_s}, {40, u"0.0 % of energy"_s}}));
    QCOMPARE(upper[9], QString());
    const QStringList lower = lines(run, u"Picture2"_s);
    QCOMPARE(lower[0], placed({{3, u"vitamin A"_s}, {21, u"0 µg"_s}, {32, u"0 % RDA"_s}}));
    QCOMPARE(lower[10], placed({{3, u"sodium"_s}, {20, u"0 mg"_s}}));
    // An empty outline for the energy; no fat pie.
    std::vector<common::Primitive> circles;
    for (const common::Primitive &p : fixture::shapes(*run.seemealControl<common::PictureBox>(u"Picture1"_s)))
        if (p.kind == common::Primitive::Kind::Circle || p.kind == common::Primitive::Kind::Arc)
            circles.push_back(p);
    QCOMPARE(int(circles.size()), 1);
    QCOMPARE(circles[0].a, QPointF(330, 30));
}

// repeatcompar clears the drawings, hides the pictures, the labels and Frame1, and shows Frame2
// again. The earlier meal and group stay checked, so OK twice redraws exactly the same lines as
// the first comparison.
void TestSeemealWindow::anotherComparison()
{
    Run run(foods());
    twoMeals(run);
    run.seeMeal(7, u"Option15"_s);
    const QStringList firstUpper = lines(run, u"Picture1"_s);
    const QStringList firstLower = lines(run, u"Picture2"_s);
    run.clickSeemeal(u"repeatcompar"_s);
    for (const QString &hidden : {u"Picture1"_s, u"Picture2"_s, u"Label1"_s, u"Label2"_s, u"Frame1"_s})
        QVERIFY2(!run.shown(window::seemeal, hidden), qPrintable(hidden));
    QVERIFY(lines(run, u"Picture1"_s).isEmpty());
    QVERIFY(run.seemealControl<common::PictureBox>(u"Picture2"_s)->drawing().empty());
    QVERIFY(run.shown(window::seemeal, u"Frame2"_s));
    for (const QString &kept : {u"printthis"_s, u"repeatcompar"_s, u"addafood"_s, u"browse"_s})
        QVERIFY2(run.shown(window::seemeal, kept), qPrintable(kept));
    QVERIFY(checked(run, u"Option7"_s));
    QVERIFY(checked(run, u"Option15"_s));

    // OK, OK repeats the comparison.
    run.clickSeemeal(u"choosemeal"_s);
    run.clickSeemeal(u"Command2"_s);
    QCOMPARE(lines(run, u"Picture1"_s), firstUpper);
    QCOMPARE(lines(run, u"Picture2"_s), firstLower);
    QCOMPARE(text(run, u"Label2"_s), u"comparison with RNI for a man aged 25 - 50 y"_s);
}

// Each save appends 38 lines to the results and hides printthis. printthis appears again with the
// next comparison, so it can save that one. Calcium is 120 × 2 = 240 mg, and 15 % RNI is the
// rounded-down percentage. The second block starts after the first 38 lines and names the complete
// diet with both foods.
void TestSeemealWindow::savingTheResults()
{
    Run run(foods());
    twoMeals(run);
    const int before = run.resultsLines().size();
    run.seeMeal(7, u"Option15"_s);
    run.clickSeemeal(u"printthis"_s);
    QVERIFY(!run.shown(window::seemeal, u"printthis"_s));
    QVERIFY(!run.shown(window::seemeal, u"savemessage"_s));
    QVERIFY(!fixture::isBusyPointer());
    QStringList saved = run.resultsLines().mid(before);
    QCOMPARE(saved.size(), 38);
    QCOMPARE(saved[0], u" 2 "_s);
    QCOMPARE(saved[4], u"Meal number  3  ( 1  foods added) : comparison with RNI for a man aged 25 - 50 y"_s);
    QCOMPARE(saved[7], placed({{1, u"energy"_s}, {15, u"128 kcal  (536 kJ )"_s}}));
    QCOMPARE(saved[32], placed({{1, u"calcium"_s}, {18, u"240 mg"_s}, {26, u" 15  % RNI"_s}}));

    // Another comparison, shown and saved, follows it.
    run.clickSeemeal(u"repeatcompar"_s);
    run.clickSeemeal(u"Option9"_s);
    run.clickSeemeal(u"choosemeal"_s);
    run.clickSeemeal(u"Option24"_s);
    run.clickSeemeal(u"Command2"_s);
    QVERIFY(run.shown(window::seemeal, u"printthis"_s));
    run.clickSeemeal(u"printthis"_s);
    saved = run.resultsLines().mid(before + 38);
    QCOMPARE(saved.size(), 38);
    QCOMPARE(saved[4], u"Complete diet  ( 2  foods added) : comparison with RDA for food labelling"_s);
}

// addafood hides seemeal but keeps it loaded. Coming back through seetotal shows the old drawing
// unchanged, while mealno and refgroup now hold the values from the milk just added to meal 2.
// Option6 stays hidden because the window was not rebuilt.
void TestSeemealWindow::hiddenAndShownAgain()
{
    Run run(foods());
    twoMeals(run);
    run.seeMeal(5, u"Option15"_s);
    const QStringList shownBefore = lines(run, u"Picture1"_s);
    run.clickSeemeal(u"addafood"_s);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::addfood});
    QVERIFY(fixture::isLoaded(*run.program.windows, window::seemeal));

    // Milk into meal 2, which had no food and so has no option.
    run.program.windows->unload(window::addfood);
    run.addFood(10, 100, 2);
    run.clickAnalyse(u"seetotal"_s);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::seemeal});
    QCOMPARE(lines(run, u"Picture1"_s), shownBefore);
    QCOMPARE(text(run, u"Label1"_s), u" meal 1"_s);
    QVERIFY(!run.shown(window::seemeal, u"Option6"_s));
    QCOMPARE(run.shared().mealno, 2);
    QCOMPARE(run.shared().refgroup, labelgroup);

    // The options still show meal 1 and men, but the comparison follows the variables.
    run.clickSeemeal(u"repeatcompar"_s);
    QVERIFY(checked(run, u"Option5"_s));
    run.clickSeemeal(u"choosemeal"_s);
    QCOMPARE(text(run, u"Label1"_s), u" meal 2"_s);
    run.clickSeemeal(u"Command2"_s);
    QCOMPARE(text(run, u"Label2"_s), u"comparison with RDA for food labelling"_s);
    QCOMPARE(lines(run, u"Picture1"_s).first(), placed({{6, u"energy"_s}, {27, u"64  kcal    ( 268 kJ)"_s}}));

    // The total to date holds the new food.
    run.clickSeemeal(u"repeatcompar"_s);
    run.clickSeemeal(u"Option9"_s);
    run.clickSeemeal(u"choosemeal"_s);
    run.clickSeemeal(u"Command2"_s);
    QCOMPARE(lines(run, u"Picture1"_s).first(), placed({{6, u"energy"_s}, {26, u"271  kcal    ( 1135 kJ)"_s}}));
}

// Adding food with meal 0 leaves mealno at 0. choosemeal then falls back to the meal of the
// checked option, meal 3. In the second half, the window reopens at Frame1, so a single Command2
// analyses the total that was chosen before leaving.
void TestSeemealWindow::aFoodNotAddedLeavesNoMealToAnalyse()
{
    Run run(foods());
    twoMeals(run);
    run.seeMeal(7);
    run.clickSeemeal(u"browse"_s);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::browse1});
    run.program.windows->unload(window::browse1);
    run.addFood(42, 100, 0);
    QCOMPARE(run.shared().mealno, 0);
    run.clickAnalyse(u"seetotal"_s);
    run.clickSeemeal(u"repeatcompar"_s);
    // Meal 0 is none: the meal of the option shown is taken.
    run.clickSeemeal(u"choosemeal"_s);
    QCOMPARE(run.shared().mealno, 3);
    QCOMPARE(text(run, u"Label1"_s), u" meal 3"_s);
    run.clickSeemeal(u"Command2"_s);
    QCOMPARE(lines(run, u"Picture1"_s).first(), milkEnergy);

    // Left at the group choice, a food not added, and back: the analysis is of the meal shown.
    run.clickSeemeal(u"repeatcompar"_s);
    run.clickSeemeal(u"Option9"_s);
    run.clickSeemeal(u"choosemeal"_s);
    run.clickSeemeal(u"addafood"_s);
    run.program.windows->unload(window::addfood);
    run.addFood(42, 100, 0);
    run.clickAnalyse(u"seetotal"_s);
    QVERIFY(run.shown(window::seemeal, u"Frame1"_s));
    run.clickSeemeal(u"Command2"_s);
    QCOMPARE(run.shared().mealno, 5);
    QCOMPARE(text(run, u"Label1"_s), u" total to date"_s);
    QCOMPARE(lines(run, u"Picture1"_s).first(), totalEnergy);
}

// Analysing 1000 g of food 42 in between replaces the working values. The saved lines still show
// meal 3 at 128 kcal, so saving writes what is on screen.
void TestSeemealWindow::theSavedResultsAreThoseOnScreen()
{
    Run run(foods());
    twoMeals(run);
    run.seeMeal(7, u"Option15"_s);
    run.clickSeemeal(u"browse"_s);
    run.program.windows->unload(window::browse1);
    // A food analysed in between fills the working values with its own.
    run.addFood(42, 1000, 0);
    run.clickAnalyse(u"seetotal"_s);
    const int before = run.resultsLines().size();
    run.clickSeemeal(u"printthis"_s);
    const QStringList saved = run.resultsLines().mid(before);
    QCOMPARE(saved.size(), 38);
    QCOMPARE(saved[4], u"Meal number  3  ( 1  foods added) : comparison with RNI for a man aged 25 - 50 y"_s);
    QCOMPARE(saved[7], placed({{1, u"energy"_s}, {15, u"128 kcal  (536 kJ )"_s}}));
}

// gomain unloads seemeal, but grouplabel keeps the last comparison. The next seetotal builds a
// fresh window: the total and labelling are checked, Option6 appears because meal 2 now holds
// food, no picture is shown, and mealno and refgroup are reset.
void TestSeemealWindow::backToTheMainMenuAndAFreshWindow()
{
    Run run(foods());
    twoMeals(run);
    run.seeMeal(7, u"Option15"_s);
    run.clickSeemeal(u"gomain"_s);
    QCOMPARE(fixture::visibleNames(*run.program.windows), QStringList {window::Form1});
    QVERIFY(!fixture::isLoaded(*run.program.windows, window::seemeal));
    QVERIFY(!fixture::isBusyPointer());
    run.program.flushUnloaded();
    QCOMPARE(run.shared().grouplabel, u"comparison with RNI for a man aged 25 - 50 y"_s);

    run.addFood(42, 100, 2);
    run.clickAnalyse(u"seetotal"_s);
    QVERIFY(checked(run, u"Option9"_s));
    QVERIFY(checked(run, u"Option24"_s));
    QVERIFY(run.shown(window::seemeal, u"Option6"_s));
    QVERIFY(run.shown(window::seemeal, u"Frame2"_s));
    QVERIFY(!run.shown(window::seemeal, u"Picture1"_s));
    QCOMPARE(run.shared().mealno, 5);
    QCOMPARE(run.shared().refgroup, labelgroup);
}

// Writing to /dev/full fails with "No space left on device". The message names the file and that
// error, and printthis stays hidden after the failure. The test is skipped where that device does
// not exist.
void TestSeemealWindow::aFailedSaveIsToldInTheWindow()
{
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    Run run(foods());
    twoMeals(run);
    run.seeMeal();
    QVERIFY(run.shared().resultsFile.create(u"/dev/full"_s));
    run.clickSeemeal(u"printthis"_s);
    QVERIFY(run.shown(window::seemeal, u"savemessage"_s));
    QCOMPARE(
        text(run, u"savemessage"_s),
        u"These results for the printout could not be saved (/dev/full could not be written: No space left on device)."_s);
    QVERIFY(!run.shown(window::seemeal, u"printthis"_s));
}

// The run prints one saved comparison after two food sections. On Form1, Command1, Option6 and the
// name dialog lead to a printout ending with the name given, and Command2 quits once.
void TestSeemealWindow::theWholeRunPrintsTheSections()
{
    Run run(foods());
    twoMeals(run);
    run.seeMeal(7, u"Option15"_s);
    run.clickSeemeal(u"printthis"_s);
    run.clickSeemeal(u"gomain"_s);
    run.click(window::Form1, u"Command1"_s);
    run.click(window::Form1, u"Option6"_s);
    fixture::answerNameDialog(u"Ann"_s);
    run.click(window::Form1, u"Command2"_s);
    QCOMPARE(run.program.quits, 1);

    // Page 1: the two food sections; page 2: the meal section alone; then the end.
    const QList<QStringList> &pages = run.program.printed.pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].size(), 3 + 20 + 20);
    QCOMPARE(pages[0][3 + 3], u"         meal 1  food 1 :  150 g of Rich food [ # 42 ]"_s);
    QCOMPARE(pages[0][23 + 3], u"         meal 3  food 1 :  200 ml of Milk [ # 10 ]"_s);
    // The line naming the meal is wider than the printout's 84 columns: it continues below.
    QCOMPARE(pages[1].mid(3 + 3, 2),
             (QStringList {u"         Meal number  3  ( 1  foods added) : comparison with RNI for a man aged 25 -"_s,
                           u"         50 y"_s}));
    QCOMPARE(pages[1][3 + 35], u"         "_s + QString(75, u'_'));
    QCOMPARE(pages[1][3 + 36], QString());
    QCOMPARE(pages[1][3 + 38], u"         End of printout for Ann"_s);
}

QTEST_MAIN(TestSeemealWindow)
#include "test_seemealwindow.moc"
