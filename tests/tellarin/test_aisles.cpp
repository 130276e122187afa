// SPDX-License-Identifier: GPL-3.0-or-later
#include "foodfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <vector>

using namespace tellarin;
using namespace Qt::StringLiterals;

namespace {

// The program at its main aisle, past the choice of reference values.
void toMainAisle(fixture::Program &program)
{
    // Waits for the reference choice as Program::start does, then picks the first reference option
    // and presses Command1. These are the same two clicks the shared walk makes before its main
    // aisle step.
    program.start();
    program.control<QRadioButton>(window::a1browse, u"Option1"_s)->click();
    program.control<QPushButton>(window::a1browse, u"Command1"_s)->click();
}

// Three foods numbered 1 to 3, all on shelf 8, the dried fruit code of the plan, so a dried fruit
// shelf lists exactly three. The other fields keep Food's defaults, and the end record closes the
// file so the load succeeds.
QByteArray foods()
{
    QByteArray contents;
    for (int n = 1; n <= 3; ++n) {
        fixture::Food f;
        f.number = n;
        f.shelf = 8;
        f.name = u"dried food %1"_s.arg(n);
        contents += fixture::record(f);
    }
    return contents + fixture::endRecord();
}

// A shelf button: its object name, the caption it shows, and the code a click puts in
// shared.walk.shelfcode.
struct Shelf {
    QString control;
    QString caption;
    int code;
};

// An aisle window as the store plan gives it: its aisle text, its heading line, the
// shortcut to itself that it never shows, and its shelf buttons.
struct PlannedAisle {
    QString aislename;
    QString heading;
    // One of Command20 to Command30: the one that leads to this aisle itself.
    QString ownShortcut;
    std::vector<Shelf> shelves;
};

// The heading most aisles share. The canned and food court entries spell theirs out because their
// wording differs.
QString headingOf(const QString &aislename)
{
    return u"You are in the %1 section - click a button to go to a shelf in this aisle"_s.arg(aislename);
}

// The ten aisles by window, written out here rather than taken from the program's own table.
const std::map<QString, PlannedAisle> &plannedAisles()
{
    // Keyed by window name, so the data rows run in the map's name order. The first button of
    // every aisle is command1 in lower case, and the lookups match object names exactly, so the
    // case matters. A shelf code can stand in several aisles, such as 8 in four of them, which the
    // dried fruit test counts on.
    static const std::map<QString, PlannedAisle> aisles {
        {window::greengroceryform,
         {u"greengrocery and produce"_s,
          headingOf(u"greengrocery and produce"_s),
          u"Command21"_s,
          {
              {u"command1"_s, u"fruit"_s, 1},
              {u"Command2"_s, u"vegetables"_s, 2},
              {u"Command3"_s, u"saladstuff"_s, 3},
              {u"Command18"_s, u"prepared salads"_s, 79},
              {u"Command15"_s, u"fresh herbs"_s, 12},
              {u"Command16"_s, u"salad dressings"_s, 45},
              {u"Command8"_s, u"frozen fruit"_s, 80},
              {u"Command9"_s, u"frozen vegetables"_s, 81},
              {u"Command17"_s, u"fruit juices"_s, 6},
              {u"Command13"_s, u"nuts and seeds"_s, 10},
              {u"Command14"_s, u"dried herbs and spices"_s, 11},
              {u"Command11"_s, u"dried fruit"_s, 8},
              {u"Command12"_s, u"dried vegetables"_s, 9},
              {u"Command10"_s, u"dried pulses"_s, 7},
              {u"Command4"_s, u"canned fruit"_s, 4},
              {u"Command5"_s, u"canned vegetables"_s, 5},
              {u"Command6"_s, u"vegetarian specialties"_s, 82},
          }}},
        {window::bakeryform,
         {u"bakery and cereals"_s,
          headingOf(u"bakery and cereals"_s),
          u"Command22"_s,
          {
              {u"command1"_s, u"bread"_s, 14},
              {u"Command2"_s, u"rolls and buns"_s, 15},
              {u"Command3"_s, u"sweet biscuits"_s, 18},
              {u"Command4"_s, u"savoury biscuits"_s, 19},
              {u"Command5"_s, u"cakes"_s, 31},
              {u"Command16"_s, u"pizza and pies"_s, 35},
              {u"Command14"_s, u"rice and pasta"_s, 17},
              {u"Command15"_s, u"breakfast cereals"_s, 23},
              {u"Command6"_s, u"desserts and pies"_s, 32},
              {u"Command13"_s, u"other bakery goods"_s, 16},
              {u"Command8"_s, u"flour"_s, 13},
              {u"Command9"_s, u"cake and biscuit mixes"_s, 20},
              {u"Command10"_s, u"dessert mixes"_s, 21},
              {u"Command11"_s, u"other home baking"_s, 22},
              {u"Command12"_s, u"dried fruit"_s, 8},
          }}},
        {window::dairyform,
         {u"dairy, oils and fats"_s,
          headingOf(u"dairy, oils and fats"_s),
          u"Command23"_s,
          {
              {u"command1"_s, u"milk and shakes"_s, 24},
              {u"Command2"_s, u"yoghurt and cream"_s, 25},
              {u"Command3"_s, u"ice cream"_s, 26},
              {u"Command8"_s, u"butter and margarine"_s, 27},
              {u"Command9"_s, u"oils and fats"_s, 33},
              {u"Command14"_s, u"eggs"_s, 34},
              {u"Command15"_s, u"all day breakfast"_s, 72},
              {u"Command11"_s, u"cheese"_s, 28},
              {u"Command12"_s, u"low fat cheese"_s, 30},
              {u"Command13"_s, u"curd and cream cheese"_s, 29},
          }}},
        {window::fishform,
         {u"fish and seafood"_s,
          headingOf(u"fish and seafood"_s),
          u"Command28"_s,
          {
              {u"command1"_s, u"fish"_s, 51},
              {u"Command2"_s, u"cooked fish"_s, 54},
              {u"Command3"_s, u"savoury sauces"_s, 46},
              {u"Command8"_s, u"shellfish and seafood"_s, 52},
              {u"Command14"_s, u"canned fish and shellfish"_s, 53},
          }}},
        {window::meatform,
         {u"meat and poultry"_s,
          headingOf(u"meat and poultry"_s),
          u"Command24"_s,
          {
              {u"command1"_s, u"beef and veal"_s, 55},
              {u"Command2"_s, u"beef offal"_s, 56},
              {u"Command3"_s, u"lamb"_s, 57},
              {u"Command4"_s, u"lamb offal"_s, 58},
              {u"Command5"_s, u"pork, bacon and ham"_s, 59},
              {u"Command6"_s, u"pork offal"_s, 60},
              {u"Command8"_s, u"chicken"_s, 67},
              {u"Command9"_s, u"turkey"_s, 69},
              {u"Command10"_s, u"other poultry"_s, 68},
              {u"Command11"_s, u"exotic meat and game"_s, 64},
              {u"Command12"_s, u"vegetarian specialties"_s, 82},
              {u"Command13"_s, u"canned meat"_s, 63},
              {u"Command14"_s, u"sausages"_s, 61},
              {u"Command15"_s, u"deli, cold cuts and paté"_s, 62},
              {u"Command16"_s, u"burgers and dogs"_s, 70},
              {u"Command17"_s, u"cooked chicken and meat"_s, 73},
              {u"Command18"_s, u"gravy"_s, 44},
              {u"Command19"_s, u"savoury sauces"_s, 46},
          }}},
        {window::beverform,
         {u"beverages and soup"_s,
          headingOf(u"beverages and soup"_s),
          u"Command27"_s,
          {
              {u"command1"_s, u"fruit juices"_s, 6},
              {u"Command2"_s, u"milk and shakes"_s, 24},
              {u"Command3"_s, u"soft drinks"_s, 40},
              {u"Command4"_s, u"alcoholic beverages"_s, 39},
              {u"Command14"_s, u"soup"_s, 41},
              {u"Command15"_s, u"soup mixes"_s, 42},
              {u"Command16"_s, u"cup-a-soup"_s, 43},
              {u"Command17"_s, u"gravy"_s, 44},
          }}},
        {window::snackform,
         {u"snacks and sweets"_s,
          headingOf(u"snacks and sweets"_s),
          u"Command26"_s,
          {
              {u"command1"_s, u"chocolate"_s, 36},
              {u"Command2"_s, u"sweets and candies"_s, 37},
              {u"Command3"_s, u"sweet biscuits"_s, 18},
              {u"Command4"_s, u"dried fruit"_s, 8},
              {u"Command14"_s, u"nuts and seeds"_s, 10},
              {u"Command15"_s, u"savoury biscuits"_s, 19},
              {u"Command16"_s, u"crisps and snacks"_s, 38},
          }}},
        {window::sauceform,
         {u"sauces and condiments"_s,
          headingOf(u"sauces and condiments"_s),
          u"Command25"_s,
          {
              {u"command1"_s, u"salad dressings"_s, 45},
              {u"Command2"_s, u"savoury sauces"_s, 46},
              {u"Command3"_s, u"pickles"_s, 48},
              {u"Command4"_s, u"savoury spreads"_s, 50},
              {u"Command14"_s, u"syrups and sweet sauces"_s, 47},
              {u"Command15"_s, u"jam and sugar"_s, 49},
          }}},
        {window::cannedform,
         {u"canned, dried and frozen foods"_s,
          u"You are in the canned, dried and frozen food section - click a button to go to a shelf in this aisle"_s,
          u"Command29"_s,
          {
              {u"command1"_s, u"canned fruit"_s, 4},
              {u"Command2"_s, u"canned vegetables"_s, 5},
              {u"Command3"_s, u"canned meat"_s, 63},
              {u"Command4"_s, u"canned fish and shellfish"_s, 53},
              {u"Command8"_s, u"dried fruit"_s, 8},
              {u"Command9"_s, u"dried vegetables"_s, 9},
              {u"Command10"_s, u"dried pulses"_s, 7},
              {u"Command11"_s, u"soup mixes"_s, 42},
              {u"Command12"_s, u"cup-a-soup"_s, 43},
              {u"Command14"_s, u"frozen ready meals"_s, 75},
              {u"Command15"_s, u"frozen healthy eating meals"_s, 76},
              {u"Command16"_s, u"frozen fruit"_s, 80},
              {u"Command17"_s, u"frozen vegetables"_s, 81},
              {u"Command18"_s, u"ice cream"_s, 26},
              {u"Command19"_s, u"pizza"_s, 35},
          }}},
        {window::foodcourtform,
         {u"food court"_s,
          u"You are in the food court - click a button to go to a restaurant"_s,
          u"Command30"_s,
          {
              {u"command1"_s, u"the fish restaurant"_s, 54},
              {u"Command2"_s, u"cooked meat and chicken"_s, 73},
              {u"Command3"_s, u"burgers and dogs"_s, 70},
              {u"Command4"_s, u"pizza"_s, 35},
              {u"Command5"_s, u"all day breakfast"_s, 72},
              {u"Command6"_s, u"vegetarian specialties"_s, 82},
              {u"Command8"_s, u"potato stand"_s, 77},
              {u"Command9"_s, u"sandwich bar"_s, 78},
              {u"Command10"_s, u"salad bar"_s, 79},
              {u"Command11"_s, u"Mexican cantina"_s, 74},
              {u"Command12"_s, u"Curry House"_s, 84},
              {u"Command13"_s, u"China Palace"_s, 83},
              {u"Command14"_s, u"McDonald's"_s, 71},
              {u"Command15"_s, u"Wendy's"_s, 87},
              {u"Command16"_s, u"PIzza Hut"_s, 85},
              {u"Command17"_s, u"Taco Bell"_s, 86},
              {u"Command18"_s, u"KFC"_s, 88},
          }}},
    };
    return aisles;
}

// One row per aisle window.
void addAisleRows()
{
    // One column, with each row named after its window, so a failure names the aisle.
    QTest::addColumn<QString>("window");
    for (const auto &[window, aisle] : plannedAisles())
        QTest::newRow(qPrintable(window)) << window;
}

// The shortcut panel each aisle carries, Command20 to Command30; Command20 leads to the main
// aisle. The button count leaves these and end out, and the shortcut test looks every one of them
// up.
const QStringList shortcuts {u"Command20"_s, u"Command21"_s, u"Command22"_s, u"Command23"_s,
                             u"Command24"_s, u"Command25"_s, u"Command26"_s, u"Command27"_s,
                             u"Command28"_s, u"Command29"_s, u"Command30"_s};

} // namespace

// Each test builds its own Program over the three dried foods, so no window state passes between
// tests or data rows.
class TestAisles : public QObject {
    Q_OBJECT

private slots:
    void eachAisleWindowHasItsHeadingAndButtons_data();
    void eachAisleWindowHasItsHeadingAndButtons();
    void loadSetsTheAisleTextAndShelfButtonHandsOver();
    void sameShelfFromAnotherAisleNamesThatAisle();
    void shortcutsMoveAndUnload();
    void ownAisleShortcutIsNeverShown_data();
    void ownAisleShortcutIsNeverShown();
    void endLeavesTheAisleLoaded();
};

void TestAisles::eachAisleWindowHasItsHeadingAndButtons_data()
{
    addAisleRows();
}

void TestAisles::eachAisleWindowHasItsHeadingAndButtons()
{
    QFETCH(QString, window);
    const PlannedAisle &aisle = plannedAisles().at(window);
    const QString &aislename = aisle.aislename;
    const std::vector<Shelf> &planned = aisle.shelves;
    fixture::Program program(foods());
    toMainAisle(program);

    // Showing the aisle loads it, which sets shared.walk.aislename, checked below.
    common::Form *form = program.windows->show(window);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Every aisle carries the program's title.
    QCOMPARE(form->windowTitle(), u"Tellarin"_s);
    QCOMPARE(form->findChild<QLabel *>(u"Label1"_s)->text(), aisle.heading);
    QCOMPARE(program.shared.walk.aislename, aislename);
    // The end button is left out of the shelf count below, so its presence is checked here.
    QVERIFY(form->findChild<QPushButton *>(u"end"_s));
    // No shelf button more than planned.
    QStringList shelfButtons;
    // Every push button other than a shortcut or end counts as a shelf button. Both lists are
    // sorted before the comparison, so the order of the plan does not matter, but a button too
    // many or too few fails.
    for (const QPushButton *button : form->findChildren<QPushButton *>())
        if (!shortcuts.contains(button->objectName()) && button->objectName() != u"end"_s)
            shelfButtons << button->objectName();
    QStringList plannedButtons;
    for (const Shelf &shelf : planned)
        plannedButtons << shelf.control;
    shelfButtons.sort();
    plannedButtons.sort();
    QCOMPARE(shelfButtons, plannedButtons);

    // Each button shows its caption and takes the user to its shelf.
    for (const Shelf &shelf : planned) {
        // Shown afresh each round: a shelf click unloads the aisle, as checked below, so the form
        // from the round before is not reused.
        form = program.windows->show(window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto *button = form->findChild<QPushButton *>(shelf.control);
        QCOMPARE(button->text(), shelf.caption);
        // A real left click; the shelf window then takes the code and the aisle name.
        QTest::mouseClick(button, Qt::LeftButton);
        // shelfcode is a qint16, so the planned int is cast to match it, since QCOMPARE wants both
        // sides of one type.
        QCOMPARE(program.shared.walk.shelfcode, qint16(shelf.code));
        QVERIFY(fixture::isVisible(*program.windows, window::xselection));
        QVERIFY(!fixture::isLoaded(*program.windows, window));
        const QString shelfHeading = program.control<common::PictureBox>(window::xselection, u"Picture1"_s)->text();
        // The shelf heading starts with the aisle text and " : ", for example "dairy, oils and
        // fats : cheese"; the whole heading goes into the failure message.
        QVERIFY2(shelfHeading.startsWith(aislename + u" : "_s), qPrintable(shelfHeading));
        // Unloads the shelf window so the next round starts with the aisle alone.
        program.windows->unload(window::xselection);
    }
}

void TestAisles::loadSetsTheAisleTextAndShelfButtonHandsOver()
{
    // Goes through the main aisle's own dairy button rather than the registry, so it checks that
    // this button loads the aisle and sets its text.
    fixture::Program program(foods());
    toMainAisle(program);
    program.control<QPushButton>(window::a1browse, u"dairy"_s)->click();
    QCOMPARE(program.shared.walk.aislename, u"dairy, oils and fats"_s);
    program.control<QPushButton>(window::dairyform, u"Command11"_s)->click(); // cheese
    // 28 is the cheese code in the dairy plan.
    QCOMPARE(program.shared.walk.shelfcode, qint16(28));
    QVERIFY(fixture::isVisible(*program.windows, window::xselection));
    // The shelf button unloads the aisle it was pressed on.
    QVERIFY(!fixture::isLoaded(*program.windows, window::dairyform));
    QCOMPARE(program.control<common::PictureBox>(window::xselection, u"Picture1"_s)->text(),
             u"dairy, oils and fats : cheese"_s);
}

void TestAisles::sameShelfFromAnotherAisleNamesThatAisle()
{
    // Dried fruit stands in four aisles; the shelf window names the aisle it came from.
    constexpr int driedFruit = 8;
    int roads = 0;
    // Searches the whole plan for code 8 rather than naming the buttons, so a dried fruit button
    // added to the plan is tried too. Each one gets a fresh program, so nothing from an earlier
    // aisle carries over.
    for (const auto &[window, aisle] : plannedAisles())
        for (const Shelf &shelf : aisle.shelves) {
            if (shelf.code != driedFruit)
                continue;
            ++roads;
            fixture::Program program(foods());
            toMainAisle(program);
            program.windows->show(window);
            program.control<QPushButton>(window, shelf.control)->click();
            QCOMPARE(program.control<common::PictureBox>(window::xselection, u"Picture1"_s)->text(),
                     aisle.aislename + u" : dried fruit"_s);
            // All three foods from foods() are on shelf 8, so every road lists three.
            QCOMPARE(program.control<QListWidget>(window::xselection, u"List1"_s)->count(), 3);
        }
    // Four is the number of code 8 entries in the plan: greengrocery, bakery, snacks and canned.
    QCOMPARE(roads, 4);
}

void TestAisles::shortcutsMoveAndUnload()
{
    fixture::Program program(foods());
    toMainAisle(program);
    program.windows->show(window::meatform);
    // A shortcut moves to another aisle and unloads the one it was pressed on, as a shelf button
    // does.
    program.control<QPushButton>(window::meatform, u"Command27"_s)->click(); // beverages
    QVERIFY(fixture::isVisible(*program.windows, window::beverform));
    QVERIFY(!fixture::isLoaded(*program.windows, window::meatform));
    QCOMPARE(program.shared.walk.aislename, u"beverages and soup"_s);
    program.control<QPushButton>(window::beverform, u"Command30"_s)->click();
    QCOMPARE(program.shared.walk.aislename, u"food court"_s);
    // Command20 leads back to the main aisle. That leaves the aisle text as the food court set it,
    // and leaves the start-up window as the only one visible.
    program.control<QPushButton>(window::foodcourtform, u"Command20"_s)->click();
    QCOMPARE(program.shared.walk.aislename, u"food court"_s); // the main aisle sets nothing
    QCOMPARE(fixture::visibleNames(*program.windows), QStringList {window::a1browse});
}

void TestAisles::ownAisleShortcutIsNeverShown_data()
{
    addAisleRows();
}

// For every aisle, all eleven shortcut buttons exist, and each is visible except the one leading
// to the aisle itself.
void TestAisles::ownAisleShortcutIsNeverShown()
{
    QFETCH(QString, window);
    const QString &ownShortcut = plannedAisles().at(window).ownShortcut;
    fixture::Program program(foods());
    toMainAisle(program);
    common::Form *form = program.windows->show(window);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    for (const QString &name : shortcuts) {
        auto *button = form->findChild<QPushButton *>(name);
        QVERIFY(button);
        // Compares booleans, so a hidden shortcut to another aisle and a shown shortcut to the
        // aisle itself fail alike.
        QCOMPARE(button->isVisible(), name != ownShortcut);
    }
}

// Unlike the shelf and shortcut buttons, end brings up the end window but keeps the aisle loaded
// with its text.
void TestAisles::endLeavesTheAisleLoaded()
{
    fixture::Program program(foods());
    toMainAisle(program);
    program.control<QPushButton>(window::a1browse, u"sauces"_s)->click();
    program.control<QPushButton>(window::sauceform, u"end"_s)->click();
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    QVERIFY(fixture::isLoaded(*program.windows, window::sauceform));
    QCOMPARE(program.shared.walk.aislename, u"sauces and condiments"_s);
}

// QTEST_MAIN creates the application object, which these widget tests need.
QTEST_MAIN(TestAisles)
#include "test_aisles.moc"
