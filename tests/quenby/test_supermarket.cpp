// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenbyfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// One shelf button: its section window and object name, the caption it must show, and the shelf
// code and shelf name its click must leave in the shared data.
struct Shelf {
    const char16_t *window;
    const char16_t *control;
    const char16_t *caption;
    // Several buttons in different sections share a code; nuts is 7 both in greengr and in snacks.
    int code;
    const char16_t *shelfname;
};

// Every shelf button with the code and words it hands to the analysis.
const Shelf shelves[] = {
    {u"greengr", u"fruit", u"Fruit", 1, u"fruit"},
    {u"greengr", u"dried", u"Dried fruit and vegetables", 6, u"dried fruit and vegetables"},
    {u"greengr", u"vegetables", u"Vegetables", 2, u"vegetables"},
    {u"greengr", u"canned", u"Canned fruit and vegetables", 4, u"canned fruit and vegetables"},
    {u"greengr", u"nuts", u"Nuts", 7, u"nuts"},
    {u"greengr", u"potatoes", u"Potatoes", 3, u"potatoes and potato products"},
    {u"greengr", u"juices", u"Fruit juices", 5, u"fruit juices"},
    {u"greengr", u"herbs", u"Herbs and spices", 8, u"herbs and spices"},
    {u"bakery", u"flour", u"Flour", 9, u"flour"},
    {u"bakery", u"rice", u"Rice and pasta", 12, u"rice and pasta"},
    {u"bakery", u"home", u"Home baking ingredients", 15, u"home baking ingredients"},
    {u"bakery", u"bread", u"Bread and rolls", 10, u"bread and rolls"},
    {u"bakery", u"biscuits", u"Biscuits and crackers", 13, u"biscuits and crackers"},
    {u"bakery", u"cakes", u"Cakes and buns", 16, u"cakes and buns"},
    {u"bakery", u"pies", u"Pies and puddings", 11, u"pies and puddings"},
    {u"bakery", u"other", u"Other baked goods", 14, u"other baked goods"},
    {u"bakery", u"breafast", u"Breakfast cereals", 17, u"breakfast cereals"},
    {u"dairy", u"milk", u"Milk and shakes", 18, u"milk and shakes"},
    {u"dairy", u"spreads", u"Spreads", 21, u"spreads"},
    {u"dairy", u"oils", u"Oils and fats", 24, u"oils and fats"},
    {u"dairy", u"yoghourt", u"Yoghourt and cream", 19, u"yoghout and cream"},
    {u"dairy", u"cheese", u"Cheese", 22, u"cheese"},
    {u"dairy", u"eggs", u"Eggs", 25, u"eggs"},
    {u"dairy", u"icecream", u"Ice cream", 20, u"ice cream"},
    {u"dairy", u"cakes", u"Cakes and desserts", 23, u"cakes and desserts"},
    {u"dairy", u"pizza", u"Pizza and quiche", 26, u"pizza and quiche"},
    {u"snacks", u"chocolate", u"Chocolate", 27, u"chocolate"},
    {u"snacks", u"nuts", u"Nuts", 7, u"nuts"},
    {u"snacks", u"sweets", u"Sweets and candy", 28, u"sweets and candy"},
    {u"snacks", u"crisps", u"Crisps and snacks", 29, u"crisps and snacks"},
    {u"snacks", u"icecream", u"Ice cream", 20, u"ice cream"},
    {u"snacks", u"cakes", u"Cakes and desserts", 23, u"cakes and desserts"},
    {u"snacks", u"biscuits", u"Biscuits and crackers", 13, u"biscuits and crackers"},
    {u"bevers", u"milk", u"Milk and shakes", 18, u"milk and shakes"},
    {u"bevers", u"soup", u"Soups and hot drinks", 33, u"soups and hot drinks"},
    {u"bevers", u"juice", u"Fruit juices", 5, u"fruit juices"},
    {u"bevers", u"lemonade", u"Lemonades, etc", 32, u"lemonade, etc"},
    {u"bevers", u"beer", u"Beer and cider", 30, u"beer and cider"},
    {u"bevers", u"wine", u"Wines and spirits", 31, u"wines and spirits"},
    {u"canned", u"fish", u"Canned fish", 39, u"canned fish"},
    {u"canned", u"rice", u"Rice and pasta", 12, u"rice and pasta"},
    {u"canned", u"fruitveg", u"Canned fruit and vegetables", 4, u"canned fruit and vegetables"},
    {u"canned", u"meat", u"Canned meat", 46, u"canned meat"},
    {u"canned", u"dried", u"Dried fruit and vegetables", 6, u"dried fruit and vegetables"},
    {u"canned", u"sauces", u"Sauces and condiments", 34, u"sauces and condiments"},
    {u"canned", u"misc", u"Miscellaneous foods", 35, u"miscellaneous foods"},
    {u"canned", u"jam", u"Sugar, jam, etc", 36, u"sugar, jam, etc"},
    {u"fish", u"fresh", u"Fresh fish", 37, u"fresh fish"},
    {u"fish", u"cooked", u"Cooked fish", 40, u"cooked fish"},
    {u"fish", u"shellfish", u"Shellfish and seafood", 38, u"shellfish and seafood"},
    {u"fish", u"canned", u"Canned fish", 39, u"canned fish"},
    {u"meat", u"beef", u"Beef and veal", 41, u"beef and veal"},
    {u"meat", u"canned", u"Canned meat products", 46, u"canned meat"},
    {u"meat", u"chicken", u"Chicken and poultry", 49, u"chicken and poultry"},
    {u"meat", u"lamb", u"Lamb and mutton", 42, u"lamb and mutton"},
    {u"meat", u"salami", u"Salami, paté and sausages", 45, u"salami, paté and sausages"},
    {u"meat", u"game", u"Rabbit and game", 48, u"rabbit and game"},
    {u"meat", u"pork", u"Pork, bacon and ham", 43, u"pork, bacon and ham"},
    {u"meat", u"offal", u"Liver, kidney, etc", 44, u"liver, kidney, etc"},
    {u"meat", u"pies", u"Pies, pasties and burgers", 47, u"pies and pasties"},
    {u"prepare", u"burgers", u"Burgers and fast food", 50, u"burgers and fast food"},
    {u"prepare", u"BK", u"Burger King", 52, u"Burger King"},
    {u"prepare", u"McD", u"McDonalds", 51, u"McDonalds"},
    {u"prepare", u"chicken", u"Cooked chicken, etc", 53, u"cooked chicken"},
    {u"prepare", u"KFC", u"KFC take-away", 54, u"KFC"},
    {u"prepare", u"meat", u"Cooked meat", 55, u"cooked meat"},
    {u"prepare", u"soup", u"Soups and stews", 56, u"soups and stews"},
    {u"prepare", u"pies", u"Pies and pasties", 47, u"pies and pasties"},
    {u"prepare", u"fish", u"Cooked fish", 40, u"cooked fish"},
    {u"prepare", u"pizza", u"Pizza and quiche", 26, u"pizza and quiche"},
    {u"prepare", u"pudding", u"Puddings and desserts", 57, u"puddings and desserts"},
};

// What one section window must show: its title, its top bar, and the captions of its navigation
// frame.
struct SectionWindow {
    QString window;
    QString title;
    QString topBar;
    QStringList frame; // captions, top to bottom
};

// Built once as a function-local static, so the indices handed out by sectionWindows_data stay
// valid in sectionWindows.
const QList<SectionWindow> &expectedSections()
{
    // Every section's top bar ends with the same instruction, appended after the section's own
    // words.
    static const QString tail = u" Select a group of foods or click on 'Go back'."_s;
    // Each frame holds nine captions: the other sections in a fixed order, then Browse. Only the
    // beverages frame also lists its own section.
    static const QList<SectionWindow> all {
        {u"greengr"_s,
         u"Quenby : Greengrocery section of the virtual supermarket"_s,
         u"  You are in the greengrocery section."_s + tail,
         {u"Bakery"_s, u"Dairy"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Canned foods"_s, u"Fish"_s, u"Meat"_s,
          u"Takeaway"_s, u"Browse"_s}},
        {u"bakery"_s,
         u"Quenby : Bakery section of the virtual supermarket"_s,
         u"   You are in the bakery section."_s + tail,
         {u"Greengrocery"_s, u"Dairy"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Canned foods"_s, u"Fish"_s, u"Meat"_s,
          u"Takeaway"_s, u"Browse"_s}},
        {u"bevers"_s,
         u"Quenby : Beverages section of the virtual supermarket"_s,
         u"  You are in the beverages section."_s + tail,
         {u"Greengrocery"_s, u"Bakery"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Canned foods"_s, u"Fish"_s, u"Meat"_s,
          u"Takeaway"_s, u"Browse"_s}},
        {u"canned"_s,
         u"Quenby : Canned and dried foods section of the virtual supermarket"_s,
         u"  You are in the canned  foods section."_s + tail,
         {u"Greengrocery"_s, u"Bakery"_s, u"Dairy"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Fish"_s, u"Meat"_s,
          u"Takeaway"_s, u"Browse"_s}},
        {u"dairy"_s,
         u"Quenby : Dairy section of the virtual supermarket"_s,
         u"  You are in the dairy section."_s + tail,
         {u"Greengrocery"_s, u"Bakery"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Canned foods"_s, u"Fish"_s, u"Meat"_s,
          u"Takeaway"_s, u"Browse"_s}},
        {u"fish"_s,
         u"Quenby : Fish section of the virtual supermarket"_s,
         u"  You are in the fish section."_s + tail,
         {u"Greengrocery"_s, u"Bakery"_s, u"Dairy"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Canned foods"_s, u"Meat"_s,
          u"Takeaway"_s, u"Browse"_s}},
        {u"meat"_s,
         u"Quenby : Meat and delicatessen section of the virtual supermarket"_s,
         u"  You are in the meat section."_s + tail,
         {u"Greengrocery"_s, u"Bakery"_s, u"Dairy"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Canned foods"_s, u"Fish"_s,
          u"Takeaway"_s, u"Browse"_s}},
        {u"prepare"_s,
         u"Quenby : Take-away and fast food section of the virtual supermarket"_s,
         u"  You are in the take-away section."_s + tail,
         {u"Greengrocery"_s, u"Bakery"_s, u"Dairy"_s, u"Snacks, etc"_s, u"Beverages"_s, u"Canned foods"_s, u"Fish"_s,
          u"Meat"_s, u"Browse"_s}},
        {u"snacks"_s,
         u"Quenby : Sweets and snacks section of the virtual supermarket"_s,
         u"  You are in the snacks etc. section."_s + tail,
         {u"Greengrocery"_s, u"Bakery"_s, u"Dairy"_s, u"Beverages"_s, u"Canned foods"_s, u"Fish"_s, u"Meat"_s,
          u"Takeaway"_s, u"Browse"_s}},
    };
    // Nine sections, the same ones that everyShelfHasItsWords visits.
    return all;
}

// The window that each caption of a navigation frame leads to.
QString targetOf(const QString &caption)
{
    static const std::map<QString, QString> targets {{u"Greengrocery"_s, u"greengr"_s},
                                                     {u"Bakery"_s, u"bakery"_s},
                                                     {u"Dairy"_s, u"dairy"_s},
                                                     {u"Snacks, etc"_s, u"snacks"_s},
                                                     {u"Beverages"_s, u"bevers"_s},
                                                     {u"Canned foods"_s, u"canned"_s},
                                                     {u"Fish"_s, u"fish"_s},
                                                     {u"Meat"_s, u"meat"_s},
                                                     {u"Takeaway"_s, u"prepare"_s},
                                                     {u"Browse"_s, u"browse1"_s}};
    // An unknown caption makes at() throw std::out_of_range, which ends the test instead of
    // comparing against an empty window name.
    return targets.at(caption);
}

// The navigation buttons of a window, top to bottom.
QList<QPushButton *> navigation(const fixture::Program &program, const QString &window)
{
    // Without a frame the list is empty, so the caption comparison in sectionWindows fails instead
    // of crashing.
    auto *frame = program.control<QGroupBox>(window, u"navigation"_s);
    if (!frame)
        return {};
    // findChildren searches the whole frame, so buttons nested deeper in it are included.
    QList<QPushButton *> buttons = frame->findChildren<QPushButton *>();
    // Sorted by vertical position, so the order matches the expected captions from top to bottom;
    // buttons at the same height have no fixed order.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    return buttons;
}

// A program whose data are loaded, with the entrance shown.
void enterSupermarket(fixture::Program &program)
{
    // Loads the data and opens the supermarket entrance from the main window.
    program.load();
    program.click(window::Form1, u"gobrowse"_s);
    // A failure here returns only from this helper; the calling test goes on and fails later.
    QVERIFY(fixture::isVisible(*program.windows, window::browse1));
}

} // namespace

// Checks the virtual supermarket windows: where every button leads, what each window shows, and
// which shelf each button hands to the analysis.
class TestSupermarket : public QObject {
    Q_OBJECT

private slots:
    void entranceLeadsToEverySection_data();
    void entranceLeadsToEverySection();
    void entranceTexts();
    void leaveShowsTheMainWindowAsItWasHidden();
    void sectionWindows_data();
    void sectionWindows();
    void shelfButtons_data();
    void shelfButtons();
    void everyShelfHasItsWords();
    void takeAwayChains_data();
    void takeAwayChains();
    void takeAwayTestIsMadeOnEveryVisit();
    void beveragesButtonKeepsTheBeveragesShown();
};

// Each row gives an entrance button's object name, the caption it must show and the window it must
// open; the leave row leads back to Form1.
void TestSupermarket::entranceLeadsToEverySection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    QTest::newRow("greengrocery") << u"gogreengrocery"_s << u"Greengrocery: fruit and vegetables"_s << u"greengr"_s;
    QTest::newRow("bakery") << u"gobakery"_s << u"Bread cakes and cereals, bakery"_s << u"bakery"_s;
    QTest::newRow("dairy") << u"godairy"_s << u"Milk, eggs and dairy produce"_s << u"dairy"_s;
    QTest::newRow("take-away") << u"goprepared"_s << u"Take-away and prepared dishes"_s << u"prepare"_s;
    QTest::newRow("meat") << u"gomeat"_s << u"Meat and delicatessen"_s << u"meat"_s;
    QTest::newRow("fish") << u"gofish"_s << u"Fish and seafood"_s << u"fish"_s;
    QTest::newRow("sweets") << u"gosnacks"_s << u"Sweets, nuts and snacks"_s << u"snacks"_s;
    QTest::newRow("beverages") << u"gobeverages"_s << u"Beverages and juices"_s << u"bevers"_s;
    QTest::newRow("canned") << u"gocanned"_s << u"Canned, bottled and dried food"_s << u"canned"_s;
    QTest::newRow("leave") << u"leave"_s << u"Leave"_s << u"Form1"_s;
}

void TestSupermarket::entranceLeadsToEverySection()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    fixture::Program program;
    enterSupermarket(program);
    QCOMPARE(program.control<QPushButton>(window::browse1, button)->text(), caption);
    program.click(window::browse1, button);
    // After the click the target must be shown, the entrance unloaded, the pointer no longer busy,
    // and no other window visible.
    QVERIFY(fixture::isVisible(*program.windows, target));
    QVERIFY(!fixture::isLoaded(*program.windows, window::browse1));
    QVERIFY(!fixture::isBusyPointer());
    QCOMPARE(fixture::visibleNames(*program.windows), QStringList {target});
}

void TestSupermarket::entranceTexts()
{
    fixture::Program program;
    enterSupermarket(program);
    QCOMPARE(program.windows->find(window::browse1)->windowTitle(),
             u"Quenby : Browse the shelves of the virtual supermarket"_s);
    QCOMPARE(program.control<QLabel>(window::browse1, u"topbar"_s)->text(),
             u"  Browse the supermarket shelves and click on a button or click 'Leave' to return"_s);
    QCOMPARE(program.control<QLabel>(window::browse1, u"Label1"_s)->text(),
             u"Many foods will be found in more than one part of the virtual supermarket,\n"
             "so finding a food should be easier than it is in real life."_s);
    QCOMPARE(program.control<QLabel>(window::browse1, u"Label2"_s)->text(),
             u"You can get back to this screen from any section of the virtual supermarket by clicking 'Go back'"
             "\n\n\n\nYou will also see a series of buttons down the right-hand side which will let you jump from "
             "one section to another without returnong to this 'Browse' screen"_s);
}

// Checks that leaving after a visit to a section shows the main window object that was hidden, and
// does not make a new one.
void TestSupermarket::leaveShowsTheMainWindowAsItWasHidden()
{
    fixture::Program program;
    program.load();
    common::Form *main = program.windows->find(window::Form1);
    program.click(window::Form1, u"gobrowse"_s);
    QVERIFY(!main->isVisible());
    program.click(window::browse1, u"gofish"_s);
    program.click(window::fish, u"goback"_s);
    program.click(window::browse1, u"leave"_s);
    // The main window object found after leaving must be the one kept before entering.
    QCOMPARE(program.windows->find(window::Form1), main);
    QVERIFY(main->isVisible());
    QVERIFY(program.control<QPushButton>(window::Form1, u"gobrowse"_s)->isVisible());
    // The label must still give the number of foods that program.load() read.
    QCOMPARE(program.control<QLabel>(window::Form1, u"Label1"_s)->text(),
             u"You have information about the composition of 3 foods"_s);
}

void TestSupermarket::sectionWindows_data()
{
    // One row per expected section, named by its window, with its index into expectedSections.
    QTest::addColumn<int>("index");
    for (int i = 0; i < expectedSections().size(); ++i)
        QTest::newRow(qPrintable(expectedSections()[i].window)) << i;
}

void TestSupermarket::sectionWindows()
{
    QFETCH(int, index);
    const SectionWindow &expected = expectedSections()[index];
    fixture::Program program;
    program.load(2);
    // The section is shown directly, without the entrance, after the main window is hidden.
    program.windows->hide(window::Form1);
    program.windows->show(expected.window);
    common::Form *form = program.windows->find(expected.window);
    QCOMPARE(form->windowTitle(), expected.title);
    QCOMPARE(program.control<QLabel>(expected.window, u"topbar"_s)->text(), expected.topBar);
    QCOMPARE(program.control<QGroupBox>(expected.window, u"navigation"_s)->title(), u"     Click to go to"_s);
    QCOMPARE(program.control<QPushButton>(expected.window, u"goback"_s)->text(), u"Go back"_s);

    // The captions are read in screen order, from top to bottom.
    QStringList captions;
    for (QPushButton *button : navigation(program, expected.window))
        captions << button->text();
    QCOMPARE(captions, expected.frame);

    // "Go back" and every button of the frame lead out of the window, the window's own
    // button aside.
    QStringList buttons {u"goback"_s};
    for (QPushButton *button : navigation(program, expected.window))
        buttons << button->objectName();
    // The list of buttons is taken once, before any click, because each click may unload the
    // window and its buttons.
    for (const QString &name : std::as_const(buttons)) {
        // Shown again before each button, because the previous click led out of the window and its
        // target was unloaded.
        program.windows->show(expected.window);
        auto *button = program.control<QPushButton>(expected.window, name);
        // Go back always leads to the entrance; any other button leads to the window its caption
        // names.
        const QString target = name == u"goback"_s ? u"browse1"_s : targetOf(button->text());
        button->click();
        QVERIFY2(fixture::isVisible(*program.windows, target), qPrintable(name));
        // The beverages button in the beverages window leads to itself, so only clicks that leave
        // the window must unload it.
        if (target != expected.window)
            QVERIFY2(!fixture::isLoaded(*program.windows, expected.window), qPrintable(name));
        QCOMPARE(fixture::visibleNames(*program.windows), QStringList {target});
        // The target is unloaded so the next click starts from the section window alone.
        program.windows->unload(target);
    }
}

void TestSupermarket::shelfButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shelfname");
    // Rows are named by window and button, such as "greengr fruit"; the same button name in two
    // sections gives different rows.
    for (const Shelf &s : shelves)
        QTest::addRow("%s %s", qPrintable(QString::fromUtf16(s.window)), qPrintable(QString::fromUtf16(s.control)))
            << QString::fromUtf16(s.window) << QString::fromUtf16(s.control) << QString::fromUtf16(s.caption) << s.code
            << QString::fromUtf16(s.shelfname);
}

void TestSupermarket::shelfButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(int, code);
    QFETCH(QString, shelfname);
    fixture::Program program(fixture::compositionFile({fixture::food(856)}));
    enterSupermarket(program);
    // The section is shown and the entrance unloaded, so only the section is loaded before the
    // click.
    program.windows->show(window);
    program.windows->unload(window::browse1);
    auto *button = program.control<QPushButton>(window, control);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    program.click(window, control);
    // The expected code is narrowed to qint16 so that it compares with the shared shelf code.
    QCOMPARE(program.shared.shelfcode, qint16(code));
    QCOMPARE(program.shared.shelfname, shelfname);
    // A shelf click must open the analysis window alone and unload the section.
    QCOMPARE(fixture::visibleNames(*program.windows), QStringList {window::analyse});
    QVERIFY(!fixture::isLoaded(*program.windows, window));
    QVERIFY(!fixture::isBusyPointer());
}

void TestSupermarket::everyShelfHasItsWords()
{
    // 71 buttons, and every code from 1 to 57 has at least one.
    QCOMPARE(std::size(shelves), std::size_t(71));
    // Counts the shelf buttons that the nine section windows really hold and checks the count
    // against the table.
    fixture::Program program(fixture::compositionFile({fixture::food(856)}));
    program.load();
    int buttons = 0;
    QSet<int> codes;
    for (const SectionWindow &section : expectedSections()) {
        // Each section is shown to count its buttons and unloaded again, so windows do not build
        // up.
        program.windows->show(section.window);
        const QList<QPushButton *> all = program.windows->find(section.window)->findChildren<QPushButton *>();
        // Only buttons whose direct parent is the form count, so buttons nested in a frame such as
        // the navigation group are left out, and Go back is skipped by name.
        for (QPushButton *button : all)
            if (button->objectName() != u"goback"_s && button->parent() == program.windows->find(section.window))
                ++buttons;
        program.windows->unload(section.window);
    }
    for (const Shelf &s : shelves)
        codes.insert(s.code);
    // The windows must hold as many shelf buttons as the table has rows.
    QCOMPARE(buttons, 71);
    // Codes repeated across sections are counted once by the set.
    QCOMPARE(codes.size(), 57);
}

void TestSupermarket::takeAwayChains_data()
{
    // Rows on each side of the limit: 499 foods hide the chain buttons, and 500 or more show them.
    QTest::addColumn<int>("foodcount");
    QTest::addColumn<bool>("chainsShown");
    QTest::newRow("470 foods") << 470 << false;
    QTest::newRow("499 foods") << 499 << false;
    QTest::newRow("500 foods") << 500 << true;
    QTest::newRow("856 foods") << 856 << true;
}

// Checks that only the three chain buttons depend on the number of foods, and that every other
// take-away button is always shown.
void TestSupermarket::takeAwayChains()
{
    QFETCH(int, foodcount);
    QFETCH(bool, chainsShown);
    fixture::Program program(fixture::compositionFile({fixture::food(foodcount)}));
    enterSupermarket(program);
    program.click(window::browse1, u"goprepared"_s);
    int shown = 0;
    for (const Shelf &s : shelves) {
        // Only the eleven rows of the take-away window are checked.
        if (QString::fromUtf16(s.window) != window::prepare)
            continue;
        const QString control = QString::fromUtf16(s.control);
        const bool chain = control == u"BK"_s || control == u"McD"_s || control == u"KFC"_s;
        const bool visible = program.control<QPushButton>(window::prepare, control)->isVisible();
        // A button that is not a chain must be visible whatever the number of foods; a chain
        // button must be visible only when the row expects chains.
        QCOMPARE(visible, !chain || chainsShown);
        // A visible button adds one.
        shown += visible;
    }
    // The take-away window has eleven buttons, three of them chains, so 11 are shown with chains
    // and 8 without.
    QCOMPARE(shown, chainsShown ? 11 : 8);
}

// Lowers the shared food count while away from the take-away window, so its chain buttons must be
// hidden on the next visit rather than kept as they were on the first.
void TestSupermarket::takeAwayTestIsMadeOnEveryVisit()
{
    fixture::Program program(fixture::compositionFile({fixture::food(856)}));
    enterSupermarket(program);
    program.click(window::browse1, u"goprepared"_s);
    QVERIFY(program.control<QPushButton>(window::prepare, u"KFC"_s)->isVisible());
    program.click(window::prepare, u"gotofish"_s);
    // 470 is below the limit that takeAwayChains_data shows hiding the chains.
    program.shared.foodcount = 470;
    program.click(window::fish, u"gotoprepare"_s);
    QVERIFY(!program.control<QPushButton>(window::prepare, u"KFC"_s)->isVisible());
    // The chain's picture must be hidden along with its button.
    QVERIFY(!program.control<QWidget>(window::prepare, u"picture_KFC"_s)->isVisible());
}

// The beverages window lists its own section, and clicking it must keep the same window object
// shown, alone, with the pointer restored.
void TestSupermarket::beveragesButtonKeepsTheBeveragesShown()
{
    fixture::Program program;
    enterSupermarket(program);
    program.click(window::browse1, u"gobeverages"_s);
    common::Form *beverages = program.windows->find(window::bevers);
    program.click(window::bevers, u"gotobevers"_s);
    // The same object, so the click did not reload the window.
    QCOMPARE(program.windows->find(window::bevers), beverages);
    QCOMPARE(fixture::visibleNames(*program.windows), QStringList {window::bevers});
    QVERIFY(!fixture::isBusyPointer());
}

QTEST_MAIN(TestSupermarket)
#include "test_supermarket.moc"
