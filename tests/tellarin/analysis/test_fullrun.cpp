// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"

#include "../../common/userinput.h"

#include "../../common/recordingprinter.h"

#include <QListWidget>

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::asFile;
using analysisfixture::Run;

namespace {

// Meal 1 saved: 150 g and 100 g of the test food and 40 g of the lacking food.
const QStringList savedMealOne {
    u"meal 1  :  3 foods added"_s,
    u""_s,
    u"Test food  150 g"_s,
    u"Lacking food  40 g"_s,
    u"Test food  100 g"_s,
    u""_s,
    u"________________________________________________________________________________"_s,
    u""_s,
    u"energy                        665 kcal =  2782 kJ"_s,
    u""_s,
    u"protein                       7.8 g               15.6 %DV"_s,
    u" "_s,
    u"fat                           25.8 g              39.6 %DV"_s,
    u"...saturated                  10.4 g              52 %DV"_s,
    u"...mono-unsaturated           7.7 g"_s,
    u"...polyunsaturated            2.7 g"_s,
    u" "_s,
    u"carbohydrate                  50 g                16.6 %DV"_s,
    u"...sugars                     12.5 g"_s,
    u"dietary fibre                 5.4 g               21.6 %DV"_s,
    u" "_s,
    u"alcohol                       -"_s,
    u"cholesterol                   75 mg               25 %DV"_s,
    u" "_s,
    u"calcium                       320 mg              32 %DV         40 %RDA"_s,
    u"iron                          3.7 mg              20.5 %DV       26.4 %RDA"_s,
    u"magnesium                     -"_s,
    u"potassium                     750 mg              21.4 %DV"_s,
    u"sodium                        2 mg                0 %DV"_s,
    u"zinc                          -"_s,
    u"manganese                     0.5 mg              25 %DV"_s,
    u"selenium                      25 µg               35.7 %DV"_s,
    u""_s,
    u"vitamin A                     250 µg              16.6 %DV       31.2 %RDA"_s,
    u"...retinol                    150 µg"_s,
    u"...carotene                   -"_s,
    u"vitamin E                     2 mg                6.6 %DV        20 %RDA"_s,
    u"vitamin K                     50 µg               62.5 %DV"_s,
    u"vitamin B1                    0.2 mg              13.3 %DV       14.2 %RDA"_s,
    u"vitamin B2                    0.5 mg              29.4 %DV       31.2 %RDA"_s,
    u"niacin                        5 mg                25 %DV         27.7 %RDA"_s,
    u"pantothenate                  -"_s,
    u"vitamin B6                    0.2 mg              10 %DV         10 %RDA"_s,
    u"folate                        50 µg               12.5 %DV       25 %RDA"_s,
    u"vitamin B12                   -"_s,
    u"vitamin C                     25 mg               41.6 %DV       41.6 %RDA"_s,
    u""_s,
    u"________________________________________________________________________________"_s,
    u"newpage"_s,
};

// The export: meal 1 as above, meal 2 the lacking food's standard serving.
const QStringList exportedMeals {
    u"meal 1"_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"Test food,1 portion, 150 ,g, 375 , 1569 , 4.7 , 7.2 , 15 , 49.7 , 6 , 4.5 , 1.5 , 50 , 37.5 , 12.5 , 45 , 30 , 43 , 3 , 7.5 , 0 , 0 , 180 , 2.2 , - , 149 , 450 , 1 , 0 , 0.1 , 0.3 , 15 , 150 , 90 , 0 , 1 , 30 , 0.1 , 0.3 , 3 , 0 , 0.1 , 30 , 0 , 15 ,"_s,
    u"Lacking food,1 slice, 40 ,g, 40 , 167 , - , - , 0.8 , 180.4 , 0.4 , 0.2 , 0.2 , 50 , 25 , 25 , - , - , - , 0.4 , - , 0 , 0 , 20 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , - ,"_s,
    u"Test food,1 portion, 100 ,g, 250 , 1046 , 3.1 , 7.2 , 10 , 49.7 , 4 , 3 , 1 , 50 , 37.5 , 12.5 , 30 , 20 , 43 , 2 , 5 , 0 , 0 , 120 , 1.5 , - , 99 , 300 , 1 , 0 , 0.1 , 0.2 , 10 , 100 , 60 , 0 , 1 , 20 , 0.1 , 0.2 , 2 , 0 , 0.1 , 20 , 0 , 10 ,"_s,
    u"total , , , , 665 , 2782 , 7.8 , 14.4 , 25.8 , 279.8 , 10.4 , 7.7 , 2.7 , 150 , 100 , 50 , 75 , 50 , 86 , 5.4 , 12.5 , 0 , 0 , 320 , 3.7 , 0 , 248 , 750 , 2 , 0 , 0.2 , 0.5 , 25 , 250 , 150 , 0 , 2 , 50 , 0.2 , 0.5 , 5 , 0 , 0.2 , 50 , 0 , 25 ,"_s,
    u""_s,
    u"meal 2"_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"Lacking food,1 slice, 40 ,g, 40 , 167 , - , - , 0.8 , 180.4 , 0.4 , 0.2 , 0.2 , 50 , 25 , 25 , - , - , - , 0.4 , - , 0 , 0 , 20 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , - ,"_s,
    u"total , , , , 40 , 167 , 0 , 0 , 0.8 , 180.4 , 0.4 , 0.2 , 0.2 , 50 , 25 , 25 , 0 , 0 , 0 , 0.4 , 0 , 0 , 0 , 20 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
    u""_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
    u""_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
};

// A user at the keyboard: every step goes through the windows' own controls.
class User {
public:
    // Holds the program by reference, so a User must not outlive it.
    explicit User(fixture::Program &program) : p(program) {}

    // Tries the name as an option button first and as a push button only when no option of that
    // name is found; the window and the control must be visible and the control enabled, so a step
    // a real user could not take fails instead of being forced. A failed check returns from this
    // helper only, and QTest records the failure for the test.
    void click(const QString &window, const QString &name)
    {
        p.flushUnloaded();
        QVERIFY2(fixture::isVisible(*p.windows, window), qPrintable(window));
        if (auto *option = p.control<QRadioButton>(window, name)) {
            QVERIFY2(option->isVisible() && option->isEnabled(), qPrintable(window + u'.' + name));
            option->click();
            return;
        }
        auto *button = p.control<QPushButton>(window, name);
        QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(window + u'.' + name));
        button->click();
    }

    // Waits for the selection window to become active, then requires that no food was chosen on
    // its own, that exactly one list entry matches the text, and only then presses thisfood.
    void chooseFood(const QString &item)
    {
        p.flushUnloaded();
        QVERIFY(fixture::waitUntilActive(p.windows->find(window::xselection)));
        auto *list = p.control<QListWidget>(window::xselection, u"List1"_s);
        QVERIFY2(!p.control<QWidget>(window::xselection, u"thisfood"_s)->isVisible(), "a food was chosen by itself");
        const auto found = list->findItems(item, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        fixture::clickItem(list, found.first());
        click(window::xselection, u"thisfood"_s);
    }

    // Another amount than the average serving, by its option button on the serving panel.
    void chooseServing(const QString &option)
    {
        click(window::xselection, u"serving"_s);
        click(window::xselection, option);
        click(window::xselection, u"thisamount"_s);
    }

    // From a window with the shortcuts panel to the cheese shelf of the dairy aisle.
    void toCheeseShelf(const QString &from)
    {
        click(from, u"Command23"_s);
        click(window::dairyform, u"Command11"_s);
    }

    // The option is named after the meal number, so meal 2 clicks Option2 before Command1 puts the
    // food in.
    void putInMeal(int meal)
    {
        click(window::yanalysis, u"Option%1"_s.arg(meal));
        click(window::yanalysis, u"Command1"_s);
    }

private:
    fixture::Program &p;
};

} // namespace

// One slot drives the whole program through User, from the choice of reference set to the
// printout, checking files and pages on the way.
class TestFullRun : public QObject {
    Q_OBJECT

private slots:
    void fromStartToPrintout();
};

void TestFullRun::fromStartToPrintout()
{
    fixture::Program program(analysisfixture::standardFoods());
    fixture::RecordingPrinter *printer = nullptr;
    // Replaces the printer factory with one that records pages; the unique_ptr goes to whoever
    // opens the printer, and the raw pointer kept here stays null until then, which
    // QVERIFY(printer) checks later.
    program.shared.openPrinter = [&printer] {
        auto recording = std::make_unique<fixture::RecordingPrinter>();
        printer = recording.get();
        return recording;
    };
    User user(program);
    program.start();
    user.click(window::a1browse, u"Option1"_s); // US / Canadian Daily Values
    user.click(window::a1browse, u"Command1"_s);
    user.click(window::a1browse, u"dairy"_s);
    user.click(window::dairyform, u"Command11"_s);

    // The average serving of food 7 is 150 g, which the analysis title confirms before the food
    // goes into meal 1.
    user.chooseFood(u"0007 Test food"_s);
    user.click(window::xselection, u"avserving"_s);
    QCOMPARE(program.control<common::PictureBox>(window::yanalysis, u"Picture1"_s)->text(),
             u"Test food (no 7 )  portion =  150 g"_s);
    user.putInMeal(1);

    user.toCheeseShelf(window::yanalysis);
    user.chooseFood(u"0012 Lacking food"_s);
    user.chooseServing(u"Option18"_s); // 40
    user.putInMeal(1);

    user.toCheeseShelf(window::yanalysis);
    user.chooseFood(u"0012 Lacking food"_s);
    user.click(window::xselection, u"avserving"_s);
    // Meal 2 gets the lacking food's average serving, which the export lists as 1 slice of 40 g.
    user.putInMeal(2);
    QVERIFY(!program.control<QPushButton>(window::yanalysis, u"seemeals"_s)->isVisible());

    user.toCheeseShelf(window::yanalysis);
    user.chooseFood(u"0007 Test food"_s);
    user.chooseServing(u"Option5"_s); // 100
    user.putInMeal(1);
    QCOMPARE(program.control<common::PictureBox>(window::yanalysis, u"Picture12"_s)->lines(),
             (QStringList {u"meal 1  3  foods "_s, u"meal 2  1  foods "_s}));

    // Meal 1's summary totals 375 + 40 + 250 = 665 kcal and 1569 + 167 + 1046 = 2782 kJ, the
    // export rows of its three foods.
    user.click(window::yanalysis, u"seemeals"_s);
    user.click(window::ymeals, u"Option1"_s);
    user.click(window::ymeals, u"Command1"_s);
    QCOMPARE(program.control<common::PictureBox>(window::ymeals, u"Picture1"_s)->lines().value(0),
             u"Summary of meal  1  with  3  foods"_s);
    QVERIFY(program.control<common::PictureBox>(window::ymeals, u"Picture4"_s)->isVisible());
    // Only meal 1, picked by Option1, is saved with savethese, so the text file holds meal 1's
    // summary followed by "finished".
    user.click(window::ymeals, u"savethese"_s);
    user.click(window::ymeals, u"end"_s);

    QCOMPARE(QString::fromUtf8(fixture::readFile(program.shared.results.txtpath)),
             asFile(savedMealOne + QStringList {u"finished"_s}));
    // The CSV export holds more than the saved meal: meal 1 and meal 2 under their names, then two
    // unnamed blocks whose only row is a zero total. Missing values print as "-" in food rows and
    // as 0 in totals.
    QCOMPARE(QString::fromUtf8(fixture::readFile(program.shared.results.csvpath)), asFile(exportedMeals));

    // The name is arranged before the click on the end form; it appears as "Ann" in the printout's
    // header and closing line.
    analysisfixture::answerNameDialog(u"Ann"_s);
    user.click(window::zendform, u"Command1"_s);
    // One quit after the end form's Command1; the recording printer must have been opened by then.
    QCOMPARE(program.quits, 1);
    QVERIFY(printer);
    const QList<QStringList> pages = printer->pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].size(), 11 + 48);
    QCOMPARE(pages[0][9], u"    printout for Ann"_s);
    for (int n = 0; n < 48; ++n) {
        const QString saved = savedMealOne[n].trimmed();
        // Each saved line is trimmed at its ends and indented by four spaces, while blank and
        // single-space lines print empty; " " becomes an empty line and "energy ..." becomes "
        // energy ...".
        QCOMPARE(pages[0][11 + n], saved.isEmpty() ? QString() : u"    "_s + saved);
    }
    QCOMPARE(pages[1].mid(6), (QStringList {QString(), QString(), u"end of printout for Ann"_s}));
    // Printing must leave the export as it was.
    QCOMPARE(QString::fromUtf8(fixture::readFile(program.shared.results.csvpath)), asFile(exportedMeals));
}

QTEST_MAIN(TestFullRun)
#include "test_fullrun.moc"
