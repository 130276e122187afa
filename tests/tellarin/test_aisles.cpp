#include "foodfixture.h"

#include "tellarin/supermarket/aisles.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <set>

using namespace tellarin;
using namespace Qt::StringLiterals;

namespace {

// The program at its main aisle, past the choice of reference values.
void toMainAisle(fixture::Program &program)
{
    program.start();
    program.control<QRadioButton>(window::a1browse, u"Option1"_s)->click();
    program.control<QPushButton>(window::a1browse, u"Command1"_s)->click();
}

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

} // namespace

class TestAisles : public QObject {
    Q_OBJECT

private slots:
    void everyShelfCodeButTwoIsReachable();
    void codesSharedByAislesAndTheirCaptions();
    void eachAisleWindowHasItsHeadingAndButtons();
    void loadSetsTheAisleTextAndShelfButtonHandsOver();
    void sameShelfFromAnotherAisleNamesThatAisle();
    void shortcutsMoveAndUnload();
    void ownAisleShortcutIsNeverShown();
    void endLeavesTheAisleLoaded();
};

void TestAisles::everyShelfCodeButTwoIsReachable()
{
    std::set<int> codes;
    std::size_t buttons = 0;
    for (const Aisle &aisle : aisles()) {
        buttons += aisle.buttons.size();
        for (const ShelfButton &b : aisle.buttons)
            codes.insert(b.shelfCode);
    }
    QCOMPARE(buttons, std::size_t(118));
    std::set<int> expected;
    for (int code = 1; code <= 88; ++code)
        if (code != 65 && code != 66)
            expected.insert(code);
    QVERIFY(codes == expected);
}

void TestAisles::codesSharedByAislesAndTheirCaptions()
{
    std::map<int, std::set<QString>> aislesOf;
    std::map<int, std::set<QString>> captionsOf;
    for (const Aisle &aisle : aisles())
        for (const ShelfButton &b : aisle.buttons) {
            aislesOf[b.shelfCode].insert(aisle.window);
            captionsOf[b.shelfCode].insert(b.caption);
        }
    std::set<int> shared;
    for (const auto &[code, windows] : aislesOf)
        if (windows.size() > 1)
            shared.insert(code);
    QVERIFY(shared == (std::set<int>{4, 5, 6, 7, 8, 9, 10, 18, 19, 24, 26, 35, 42, 43, 44,
                                     45, 46, 53, 54, 63, 70, 72, 73, 79, 80, 81, 82}));
    QCOMPARE(aislesOf[8].size(), std::size_t(4));
    QCOMPARE(aislesOf[35].size(), std::size_t(3));
    QCOMPARE(aislesOf[46].size(), std::size_t(3));
    QCOMPARE(aislesOf[82].size(), std::size_t(3));
    QCOMPARE(aislesOf[47], std::set<QString>{window::sauceform});
    for (const auto &[code, captions] : captionsOf) {
        const bool twoCaptions = code == 35 || code == 54 || code == 73 || code == 79;
        QCOMPARE(captions.size(), twoCaptions ? std::size_t(2) : std::size_t(1));
    }
    QVERIFY(captionsOf[35] == (std::set<QString>{u"pizza and pies"_s, u"pizza"_s}));
    QVERIFY(captionsOf[79] == (std::set<QString>{u"prepared salads"_s, u"salad bar"_s}));
}

void TestAisles::eachAisleWindowHasItsHeadingAndButtons()
{
    fixture::Program program(foods());
    toMainAisle(program);
    for (const Aisle &aisle : aisles()) {
        common::Form *form = program.windows->show(aisle.window);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), u"Tellarin"_s);
        QCOMPARE(form->findChild<QLabel *>(u"Label1"_s)->text(), aisle.heading);
        for (const ShelfButton &b : aisle.buttons) {
            auto *button = form->findChild<QPushButton *>(b.control);
            QVERIFY2(button, qPrintable(aisle.window + u' ' + b.control));
            QCOMPARE(button->text(), b.caption);
        }
        QVERIFY(form->findChild<QPushButton *>(u"end"_s));
        program.windows->unload(aisle.window);
    }
    QCOMPARE(findAisle(window::cannedform)->heading,
             u"You are in the canned, dried and frozen food section - click a button to go to a shelf in this aisle"_s);
    QCOMPARE(findAisle(window::foodcourtform)->heading,
             u"You are in the food court - click a button to go to a restaurant"_s);
}

void TestAisles::loadSetsTheAisleTextAndShelfButtonHandsOver()
{
    fixture::Program program(foods());
    toMainAisle(program);
    program.control<QPushButton>(window::a1browse, u"dairy"_s)->click();
    QCOMPARE(program.shared.aislename, u"dairy, oils and fats"_s);
    program.control<QPushButton>(window::dairyform, u"Command11"_s)->click(); // cheese
    QCOMPARE(program.shared.shelfcode, qint16(28));
    QVERIFY(program.windows->isVisible(window::xselection));
    QVERIFY(!program.windows->isLoaded(window::dairyform));
    QCOMPARE(program.control<common::PictureBox>(window::xselection, u"Picture1"_s)->text(),
             u"dairy, oils and fats : cheese"_s);
}

void TestAisles::sameShelfFromAnotherAisleNamesThatAisle()
{
    const std::pair<QString, QString> roads[] = {
        {window::greengroceryform, u"Command11"_s},
        {window::bakeryform, u"Command12"_s},
        {window::snackform, u"Command4"_s},
        {window::cannedform, u"Command8"_s},
    };
    const QString headings[] = {u"greengrocery and produce : dried fruit"_s, u"bakery and cereals : dried fruit"_s,
                                u"snacks and sweets : dried fruit"_s, u"canned, dried and frozen foods : dried fruit"_s};
    for (std::size_t i = 0; i < std::size(roads); ++i) {
        fixture::Program program(foods());
        toMainAisle(program);
        program.windows->show(roads[i].first);
        program.control<QPushButton>(roads[i].first, roads[i].second)->click();
        QCOMPARE(program.control<common::PictureBox>(window::xselection, u"Picture1"_s)->text(), headings[i]);
        QCOMPARE(program.control<QListWidget>(window::xselection, u"List1"_s)->count(), 3);
    }
}

void TestAisles::shortcutsMoveAndUnload()
{
    fixture::Program program(foods());
    toMainAisle(program);
    program.windows->show(window::meatform);
    program.control<QPushButton>(window::meatform, u"Command27"_s)->click(); // beverages
    QVERIFY(program.windows->isVisible(window::beverform));
    QVERIFY(!program.windows->isLoaded(window::meatform));
    QCOMPARE(program.shared.aislename, u"beverages and soup"_s);
    program.control<QPushButton>(window::beverform, u"Command30"_s)->click();
    QCOMPARE(program.shared.aislename, u"food court"_s);
    program.control<QPushButton>(window::foodcourtform, u"Command20"_s)->click();
    QCOMPARE(program.shared.aislename, u"food court"_s); // the main aisle sets nothing
    QCOMPARE(program.windows->visibleNames(), QStringList{window::a1browse});
}

void TestAisles::ownAisleShortcutIsNeverShown()
{
    fixture::Program program(foods());
    toMainAisle(program);
    for (const Aisle &aisle : aisles()) {
        common::Form *form = program.windows->show(aisle.window);
        const QStringList all{u"Command20"_s, u"Command21"_s, u"Command22"_s, u"Command23"_s,
                              u"Command24"_s, u"Command25"_s, u"Command26"_s, u"Command27"_s,
                              u"Command28"_s, u"Command29"_s, u"Command30"_s};
        for (const QString &name : all) {
            auto *button = form->findChild<QPushButton *>(name);
            QVERIFY(button);
            QCOMPARE(button->isVisible(), name != aisle.ownShortcut);
        }
        program.windows->unload(aisle.window);
    }
}

void TestAisles::endLeavesTheAisleLoaded()
{
    fixture::Program program(foods());
    toMainAisle(program);
    program.control<QPushButton>(window::a1browse, u"sauces"_s)->click();
    program.control<QPushButton>(window::sauceform, u"end"_s)->click();
    QVERIFY(program.windows->isVisible(window::zendform));
    QVERIFY(program.windows->isLoaded(window::sauceform));
    QCOMPARE(program.shared.aislename, u"sauces and condiments"_s);
}

QTEST_MAIN(TestAisles)
#include "test_aisles.moc"
