// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwalksteps.h"

#include "quenby/analysis/populationgroups.h"
#include "quenby/protein/nutrientsources.h"

#include "common/ui/application.h"

#include "../common/filefixture.h"
#include "../common/textfitwalk.h"
#include "../common/userinput.h"

#include <QRadioButton>

#include <algorithm>
#include <iterator>

using namespace quenby;
using namespace Qt::StringLiterals;
using fixture::clickOn;
using fixture::shownWhole;

namespace {

// The directory comes from the BUNDLED_DATA_DIR macro at build time; every data file this test
// reads or copies into the program's data is taken from it.
const QString bundled = QString::fromUtf8(BUNDLED_DATA_DIR);

// A teacher's own food with the longest name the programs take, and the longest serving
// text, unit and amount of the data beside it.
const QString longestName = u"Home-made chicken and leek casserole with mushrooms, new potatoes, carrot, gravy"_s;
// Written as the first field of the teacher's row: byNumber enters it as 8, 5 and 7, and
// fromTheShelf looks for the row that begins "857  ".
constexpr int ownFood = 857;
// The longest name of both databases: the small one's foods are all in the large one.
constexpr int longestBundledFood = 824;
// Written as the second field of the teacher's row; fromTheShelf looks for both tested foods in
// the list that the prepared window's soup button leads to.
constexpr int soupsAndStews = 56;

// The bundled 856 foods, then the teacher's food, which takes the nutrients of the one before.
QByteArray foodsWithTheLongestName()
{
    QByteArray foods = fixture::readFile(bundled + u"/mtwcomp.csv"_s);
    // end is the newline just before the row that starts with 9000, so the teacher's row goes
    // between that row and the one before it.
    const qsizetype end = foods.indexOf("\n9000,");
    // Searching back from the character before end finds the newline that opens the preceding row;
    // adding 1 steps onto that row's first field.
    const qsizetype lastStart = foods.lastIndexOf('\n', end - 1) + 1;
    const QList<QByteArray> last = foods.mid(lastStart, end - lastStart).split(',');
    // The last count − avgserving − 1 fields are those after the average serving. Because they are
    // counted from the row's end, a comma inside the quoted name or serving text earlier in the
    // row cannot shift them.
    const QByteArray nutrients = last.mid(last.size() - (col::count - col::avgserving - 1)).join(',');
    // The name and serving text are quoted because the name holds commas; 1999 comes after the
    // unit and before the copied nutrients.
    const QByteArray own = QByteArray::number(ownFood) + ',' + QByteArray::number(soupsAndStews) + ",0,0,\"" +
        longestName.toUtf8() + "\",\"1 leg (thigh and drumstick)\",\"ml\",1999," + nutrients;
    // Inserting at end + 1, just past the newline, and ending the new row with its own newline
    // leaves the 9000 row intact right after it.
    foods.insert(end + 1, own + '\n');
    return foods;
}

bool wrapsCaption(const QAbstractButton *button)
{
    // Passed to textFaultsThroughTheWalk to single out buttons whose caption wraps; inherits()
    // goes by the class name in the meta-object, so subclasses of WrappingOption count too.
    return button->inherits("quenby::WrappingOption");
}

using Step = fixture::WalkStep<fixture::Program>;

// The meal compared with each population group.
std::vector<Step> everyComparison()
{
    std::vector<Step> steps;
    for (const PopulationGroup &group : populationGroupOptions()) {
        const QString option = QString::fromUtf16(group.control);
        // option is captured by value because the step runs after this function has returned.
        // repeatcompar comes first because each step follows one that ended on a shown comparison:
        // the walk's "meal analysed" or the previous group's step.
        steps.push_back({u"meal compared, "_s + option, window::seemeal, [option](fixture::Program &program) {
                             for (const QString &name : {u"repeatcompar"_s, u"choosemeal"_s, option, u"Command2"_s})
                                 clickOn(program, window::seemeal, name);
                         }});
    }
    return steps;
}

// The examples of each class of activity, each box closed again.
std::vector<Step> everyActivitysExamples()
{
    std::vector<Step> steps;
    for (int k = 1; k <= 7; ++k)
        steps.push_back({u"examples %1"_s.arg(k), window::Activit, [k](fixture::Program &program) {
                             // Every box but the first is closed with Command3 before the next one
                             // opens; the step added after the loop closes the seventh.
                             if (k > 1)
                                 clickOn(program, window::Activit, u"Command3"_s);
                             clickOn(program, window::Activit, u"parex%1"_s.arg(k));
                         }});
    steps.push_back({u"examples closed"_s, window::Activit,
                     [](fixture::Program &program) { clickOn(program, window::Activit, u"Command3"_s); }});
    return steps;
}

// A week of the study simulated by its buttons.
Step aWeek(const QString &window, const QStringList &buttons)
{
    // The window and button names are copied into the action, since it runs after the caller's
    // arguments are gone.
    return {window + u" week"_s, window, [window, buttons](fixture::Program &program) {
                for (const QString &button : buttons)
                    clickOn(program, window, button);
            }};
}

// Both foods of the protein quality study chosen from their lists.
Step bothProteinFoods()
{
    return {u"protein quality of both foods"_s, window::protq, [](fixture::Program &program) {
                // When the form is not shown whole, QVERIFY fails the test and leaves only this
                // action, not the whole walk.
                QWidget *form = shownWhole(program, window::protq);
                QVERIFY(form);
                for (const QString &name : {u"List1"_s, u"List2"_s}) {
                    auto *list = form->findChild<QListWidget *>(name);
                    // The list must hold a row, because the search starts from row 0.
                    QVERIFY(list && list->count() > 0);
                    // The food of the longest name.
                    QListWidgetItem *longest = list->item(0);
                    // Only a strictly longer text replaces the choice, so among names of equal
                    // length the earliest row wins.
                    for (int row = 1; row < list->count(); ++row)
                        if (list->item(row)->text().size() > longest->text().size())
                            longest = list->item(row);
                    fixture::clickItem(list, longest);
                }
            }};
}

// Inserts the steps after the walk's step of that name.
void insertAfter(std::vector<Step> &steps, const QString &what, std::vector<Step> more)
{
    const auto at = std::find_if(steps.begin(), steps.end(), [&what](const Step &step) { return step.what == what; });
    // A renamed or removed walk step fails the test here with its name as the message, and nothing
    // is inserted.
    QVERIFY2(at != steps.end(), qPrintable(what));
    // The new steps are moved in right after the first match and keep their own order.
    steps.insert(at + 1, std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Each nutrient's sources, listed for the first band of intakes.
std::vector<Step> everyNutrientsSources()
{
    std::vector<Step> steps;
    // Two steps per nutrient: one lists its sources, and the next goes back to the choice of
    // nutrient, where the following nutrient's step starts.
    for (const nutrientsources::Nutrient &nutrient : nutrientsources::nutrients()) {
        const QString option = nutrient.option;
        steps.push_back({u"sources of "_s + option, window::source, [option](fixture::Program &program) {
                             for (const QString &name :
                                  {option, u"chosennut"_s, nutrientsources::bands().front().option, u"chosenrange"_s})
                                 clickOn(program, window::source, name);
                         }});
        steps.push_back({u"another nutrient after "_s + option, window::source,
                         [](fixture::Program &program) { clickOn(program, window::source, u"choosenut"_s); }});
    }
    return steps;
}

// A number beyond the last food, refused.
Step numberRefused()
{
    return {u"number refused"_s, window::addfood, [](fixture::Program &program) {
                // This step starts on the source window where the nutrient steps end. By
                // byNumber's digit layout, Option9, Option20 and Option30 enter 8, 9 and 9, that
                // is food 899.
                clickOn(program, window::source, u"gomain"_s);
                clickOn(program, window::Form1, u"addbyno"_s);
                for (const QString &digit : {u"Option9"_s, u"Option20"_s, u"Option30"_s, u"OK"_s})
                    clickOn(program, window::addfood, digit);
            }};
}

// The food by its number, then analysed with its average serving.
std::vector<Step> byNumber(int food, const QString &from)
{
    const QString what = u"food %1 "_s.arg(food);
    return {
        {what + u"by number"_s, window::addfood,
         [food, from](fixture::Program &program) {
             clickOn(program, from, u"gomain"_s);
             clickOn(program, window::Form1, u"addbyno"_s);
             // Each digit has a row of ten options: hundreds on Option1 to Option10, tens on
             // Option11 to Option20 and units on Option21 to Option30. Food 824, for example,
             // clicks Option9, Option13 and Option25.
             clickOn(program, window::addfood, u"Option%1"_s.arg(1 + food / 100));
             clickOn(program, window::addfood, u"Option%1"_s.arg(11 + food / 10 % 10));
             clickOn(program, window::addfood, u"Option%1"_s.arg(21 + food % 10));
             clickOn(program, window::addfood, u"OK"_s);
         }},
        {what + u"amount offered"_s, window::analyse,
         [](fixture::Program &program) { clickOn(program, window::addfood, u"goanalyse"_s); }},
        {what + u"average serving"_s, window::analyse,
         [](fixture::Program &program) { clickOn(program, window::analyse, u"useaverage"_s); }},
        {what + u"analysed"_s, window::analyse,
         [](fixture::Program &program) { clickOn(program, window::analyse, u"yesamount"_s); }},
    };
}

// The food picked from its shelf, then analysed with the largest amount of the pad.
std::vector<Step> fromTheShelf(int food)
{
    const QString what = u"food %1 "_s.arg(food);
    return {
        {what + u"picked"_s, window::analyse,
         [food](fixture::Program &program) {
             clickOn(program, window::analyse, u"gomain"_s);
             clickOn(program, window::Form1, u"gobrowse"_s);
             clickOn(program, window::browse1, u"goprepared"_s);
             clickOn(program, window::prepare, u"soup"_s);
             QWidget *form = shownWhole(program, window::analyse);
             QVERIFY(form);
             auto *list = form->findChild<QListWidget *>(u"List1"_s);
             QVERIFY(list);
             // The number is zero-padded to three digits and followed by two spaces, so 824 gives
             // "824  ". Only a row whose text begins with it is taken, and the search stops at the
             // first one.
             const QString number = u"%1  "_s.arg(food, 3, 10, QChar(u'0'));
             QListWidgetItem *item = nullptr;
             for (int row = 0; row < list->count() && !item; ++row)
                 if (list->item(row)->text().startsWith(number))
                     item = list->item(row);
             fixture::clickItem(list, item);
         }},
        {what + u"amount offered"_s, window::analyse,
         [](fixture::Program &program) { clickOn(program, window::analyse, u"foodOK"_s); }},
        {what + u"largest amount"_s, window::analyse,
         [](fixture::Program &program) {
             // The pad's digits are followed by Command3, which also ends the walk's own amount
             // step.
             clickOn(program, window::analyse, u"enterserv"_s);
             for (const QString &digit : {u"Option16"_s, u"Option15"_s, u"Option26"_s, u"Option36"_s, u"Command3"_s})
                 clickOn(program, window::analyse, digit);
         }},
        {what + u"analysed"_s, window::analyse,
         [](fixture::Program &program) { clickOn(program, window::analyse, u"yesamount"_s); }},
    };
}

} // namespace

// initTestCase runs once before the single test function, which walks the whole program with the
// longest names and checks that each text fits.
class TestTextFits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFitsThroughARunWithTheLongestNames();
};

void TestTextFits::initTestCase()
{
    // The fonts and the style of the program's own start.
    common::setUpApplication(*qApp, programTitle);
}

void TestTextFits::everyTextFitsThroughARunWithTheLongestNames()
{
    // The program gets the food file that holds the teacher's food, together with the bundled
    // food.csv.
    fixture::Program program(foodsWithTheLongestName(), fixture::readFile(bundled + u"/food.csv"_s));
    for (const QString &file : {u"rdatab.csv"_s, u"aacomp.csv"_s})
        fixture::writeFile(program.data.filePath(file), fixture::readFile(bundled + u'/' + file));

    // This copies the shared walk, so the steps added below leave the static list unchanged for
    // the other tests that use it.
    std::vector<Step> steps = walk::walkThroughEveryWindow();
    // Each insertion finds its anchor by step name, so these names must match the ones in
    // windowwalksteps.h.
    insertAfter(steps, u"meal analysed"_s, everyComparison());
    insertAfter(steps, u"diary"_s, everyActivitysExamples());
    insertAfter(steps, u"energy balance"_s, {aWeek(window::varyen, {u"Command2"_s})});
    insertAfter(steps, u"protein requirement"_s, {aWeek(window::protreq, {u"Command2"_s, u"Command3"_s})});
    insertAfter(steps, u"protein quality"_s, {bothProteinFoods()});
    // These steps are appended after the walk's last step, which opens the nutrient sources
    // window.
    for (Step &step : everyNutrientsSources())
        steps.push_back(std::move(step));
    steps.push_back(numberRefused());
    // numberRefused leaves the number window showing, so the first food starts from addfood. Each
    // food's steps then end on the analysis window, so the second food starts from analyse.
    QString from = window::addfood;
    for (const int food : {longestBundledFood, ownFood}) {
        for (Step &step : byNumber(food, from))
            steps.push_back(std::move(step));
        from = window::analyse;
        for (Step &step : fromTheShelf(food))
            steps.push_back(std::move(step));
    }
    // The last step goes from the analysis window back to the main menu and clicks its Command1.
    steps.push_back({u"print choice"_s, window::Form1, [](fixture::Program &program) {
                         clickOn(program, window::analyse, u"gomain"_s);
                         clickOn(program, window::Form1, u"Command1"_s);
                     }});
    // A control grown for its text covers no other.
    const QStringList faults = fixture::textFaultsThroughTheWalk(program, steps, wrapsCaption);
    // On failure, the message lists each fault on its own line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// QTEST_MAIN supplies main(). The moc include is needed because TestTextFits declares Q_OBJECT
// inside this .cpp file.
QTEST_MAIN(TestTextFits)
#include "test_textfits.moc"
