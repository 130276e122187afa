// SPDX-License-Identifier: GPL-3.0-or-later
#include "foodfixture.h"

#include "../common/userinput.h"

#include "tellarin/supermarket/xselection.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace tellarin;
using namespace Qt::StringLiterals;

namespace {

// Builds one food record with a "food N" name and a default serving of 150; a serving of 0 gives
// the food without a standard serving.
fixture::Food food(int number, int shelf, double serving = 150)
{
    fixture::Food f;
    f.number = number;
    f.shelf = shelf;
    f.name = u"food %1"_s.arg(number);
    f.servingtext = u"1 portion"_s;
    f.avgserving = serving;
    return f;
}

// Foods on shelf 28 numbered as the list must show them, one on another shelf, and the
// last record (foodcount 4000) read after a food numbered above it.
QByteArray shelfFile()
{
    QByteArray contents;
    for (int n : {7, 10, 99, 100, 999, 1000})
        contents += fixture::record(food(n, 28));
    contents += fixture::record(food(12, 27));
    // With serving 0, the selection picture is expected to show only the number and name, with no
    // "= … g" line.
    fixture::Food none = food(13, 28, 0);
    none.name = u"no standard serving"_s;
    contents += fixture::record(none);
    // A fractional serving checks that 28.35 is shown as written in the "1 oz = 28.35 g" text.
    fixture::Food fraction = food(14, 28, 28.35);
    fraction.servingtext = u"1 oz"_s;
    contents += fixture::record(fraction);
    contents += fixture::record(food(4000, 28));
    return contents + fixture::endRecord();
}

// Wraps a program started on the fixture file with the selection window open on one shelf; each
// test builds its own, so no state carries over between tests.
class ShelfProgram : public fixture::Program {
public:
    // The aisle name and shelf code are written into the shared walk after start() and before the
    // selection window is shown, so the window can read them as it opens.
    explicit ShelfProgram(int shelf = 28, const QByteArray &contents = shelfFile()) : Program(contents)
    {
        start();
        shared.walk.aislename = u"dairy, oils and fats"_s;
        shared.walk.shelfcode = qint16(shelf);
        windows->show(window::xselection);
        // A failed QVERIFY here only returns from the constructor; the failure is still recorded
        // against the running test.
        QVERIFY(fixture::waitUntilActive(form()));
    }
    Xselection *form() const { return windows->find<Xselection>(window::xselection); }
    QListWidget *list() const { return control<QListWidget>(window::xselection, u"List1"_s); }
    QString picture(const QString &name) const { return control<common::PictureBox>(window::xselection, name)->text(); }
    // The name is tried as a radio button first and, when that gives null, as a push button, so
    // one helper clicks both the amount pads and the command buttons.
    void click(const QString &name) const
    {
        if (auto *option = control<QRadioButton>(window::xselection, name))
            option->click();
        else
            control<QPushButton>(window::xselection, name)->click();
    }
    bool shown(const QString &name) const { return control<QWidget>(window::xselection, name)->isVisible(); }
    // Clicks the first list item whose text starts with the prefix; callers pass the four-digit
    // food number and a space, as the list shows it.
    void select(const QString &itemStart) const
    {
        const auto items = list()->findItems(itemStart, Qt::MatchStartsWith);
        // If nothing matches, the check fails and returns before any click.
        QVERIFY(!items.isEmpty());
        fixture::clickItem(list(), items.first());
    }
};

} // namespace

class TestShelfWindow : public QObject {
    Q_OBJECT

private slots:
    void listsTheShelfInFoodNumberOrder();
    void emptyShelfGivesAnEmptyList();
    void nothingIsChosenUntilTheUserChooses();
    void selectingAFoodMakesItTheCurrentFood_data();
    void selectingAFoodMakesItTheCurrentFood();
    void foodWithoutStandardServingOffersOnlyTheServingPads();
    void thirdSelectionWins();
    void padsHandOverTheirSum_data();
    void padsHandOverTheirSum();
    void servingResetsThePads();
    void standardServingIgnoresThePads();
    void shortcutAndEndLeaveAsTheyShould();
};

void TestShelfWindow::listsTheShelfInFoodNumberOrder()
{
    ShelfProgram program;
    // The header is the aisle name set by ShelfProgram, then " : " and the shelf's name.
    QCOMPARE(program.picture(u"Picture1"_s), u"dairy, oils and fats : cheese"_s);
    QStringList items;
    for (int i = 0; i < program.list()->count(); ++i)
        items.append(program.list()->item(i)->text());
    // Only shelf 28 foods appear, ordered by food number and not by file order, each padded to
    // four digits; food 12 on shelf 27 is left out.
    QCOMPARE(items,
             (QStringList {u"0007 food 7"_s, u"0010 food 10"_s, u"0013 no standard serving"_s, u"0014 food 14"_s,
                           u"0099 food 99"_s, u"0100 food 100"_s, u"0999 food 999"_s, u"1000 food 1000"_s,
                           u"4000 food 4000"_s}));
    // Until a food is chosen, the choose-this-food button and the amount pads frame stay hidden.
    QVERIFY(!program.shown(u"thisfood"_s));
    QVERIFY(!program.shown(u"Frame2"_s));
    QVERIFY(program.shown(u"Frame11"_s));
    // The amount pads stand at 0.
    for (const QString &zero : {u"Option1"_s, u"Option4"_s, u"Option14"_s, u"Option24"_s})
        QVERIFY(program.control<QRadioButton>(window::xselection, zero)->isChecked());
}

void TestShelfWindow::emptyShelfGivesAnEmptyList()
{
    // Food 20 is on shelf 5 but lies beyond foodcount, so it is never listed.
    QByteArray contents = fixture::record(food(20, 5)) + fixture::record(food(3, 1)) + fixture::endRecord();
    // Shelf 5 is shown although no listed food lies on it.
    ShelfProgram program(5, contents);
    QCOMPARE(program.list()->count(), 0);
    QVERIFY(!program.shown(u"thisfood"_s));
    QVERIFY(program.shown(u"Frame11"_s));
    // The end button stays visible so the user can still leave an empty shelf.
    QVERIFY(program.shown(u"end"_s));
}

void TestShelfWindow::nothingIsChosenUntilTheUserChooses()
{
    ShelfProgram program;
    QVERIFY(program.list()->hasFocus());
    // Row -1 means no item is current, so opening the window selects nothing by itself.
    QCOMPARE(program.list()->currentRow(), -1);
    QCOMPARE(program.picture(u"Picture2"_s), QString());
    QVERIFY(!program.shown(u"thisfood"_s));

    // The arrow keys choose, as in any list: the first key down picks the first food.
    QTest::keyClick(program.list(), Qt::Key_Down);
    // From row -1 the first Down moves to row 0, food 7, and that alone updates the current food
    // and picture.
    QCOMPARE(program.shared.current.foodno.toNumber(), 7.0);
    QCOMPARE(program.picture(u"Picture2"_s), u"7  food 7\n1 portion = 150 g"_s);
    QVERIFY(program.shown(u"thisfood"_s));
    QTest::keyClick(program.list(), Qt::Key_Down);
    QCOMPARE(program.shared.current.foodno.toNumber(), 10.0);
    // End jumps to the last row, which holds food 4000.
    QTest::keyClick(program.list(), Qt::Key_End);
    QCOMPARE(program.shared.current.foodno.toNumber(), 4000.0);
}

void TestShelfWindow::selectingAFoodMakesItTheCurrentFood_data()
{
    QTest::addColumn<int>("number");
    // The rows cover two-, three- and four-digit numbers, so zero padding is checked at each
    // width.
    for (int n : {7, 10, 99, 100, 999, 1000, 4000})
        QTest::addRow("%d", n) << n;
}

void TestShelfWindow::selectingAFoodMakesItTheCurrentFood()
{
    QFETCH(int, number);
    ShelfProgram program;
    // zeroPadded is expected to give the same four-digit prefix the list shows, such as "0099 ".
    program.select(common::zeroPadded(number, 4) + u' ');
    const Shared &s = program.shared;
    QCOMPARE(s.current.foodno.toNumber(), double(number));
    QCOMPARE(s.current.foodname.toText(), u"food %1"_s.arg(number));
    QCOMPARE(s.current.servingdesc.toText(), u"1 portion"_s);
    QCOMPARE(s.current.foodamount.toNumber(), 150.0);
    // The serving unit "g" also becomes the title of the four pad frames checked below.
    QCOMPARE(s.current.servingunit.toText(), u"g"_s);
    QCOMPARE(program.picture(u"Picture2"_s), u"%1  food %1\n1 portion = 150 g"_s.arg(number));
    QVERIFY(program.shown(u"thisfood"_s));
    for (const QString &frame : {u"Frame3"_s, u"Frame4"_s, u"Frame5"_s, u"Frame6"_s})
        QCOMPARE(program.control<QGroupBox>(window::xselection, frame)->title(), u"g"_s);
}

void TestShelfWindow::foodWithoutStandardServingOffersOnlyTheServingPads()
{
    ShelfProgram program;
    program.select(u"0013 "_s);
    QCOMPARE(program.picture(u"Picture2"_s), u"13  no standard serving"_s);
    // With no standard serving, choosing the food hides the list and header and offers only the
    // serving pads, not avserving.
    program.click(u"thisfood"_s);
    QVERIFY(!program.shown(u"Picture1"_s));
    QVERIFY(!program.shown(u"List1"_s));
    QVERIFY(!program.shown(u"thisfood"_s));
    QVERIFY(!program.shown(u"avserving"_s));
    QVERIFY(program.shown(u"serving"_s));
    QVERIFY(program.shown(u"Picture2"_s));
}

void TestShelfWindow::thirdSelectionWins()
{
    ShelfProgram program;
    program.select(u"0007 "_s);
    // Each selection replaces the current food; only the last one counts.
    program.select(u"0014 "_s);
    program.select(u"0099 "_s);
    QCOMPARE(program.shared.current.foodno.toNumber(), 99.0);
    QCOMPARE(program.picture(u"Picture2"_s), u"99  food 99\n1 portion = 150 g"_s);

    // Going back to food 14 rebuilds the picture from that food's own serving text and amount.
    program.select(u"0014 "_s);
    QCOMPARE(program.picture(u"Picture2"_s), u"14  food 14\n1 oz = 28.35 g"_s);
}

void TestShelfWindow::padsHandOverTheirSum_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("amount");
    // The row name lists the value of each pad clicked, and the expected amount is their sum: 1000
    // + 300 + 40 + 5 = 1345.
    QTest::newRow("1000 300 40 5") << QStringList {u"Option2"_s, u"Option7"_s, u"Option18"_s, u"Option29"_s} << 1345.0;
    QTest::newRow("5000 900 90 9") << QStringList {u"Option36"_s, u"Option13"_s, u"Option23"_s, u"Option33"_s}
                                   << 5999.0;
    // With no pad clicked, every pad stays at 0 and the amount handed over is 0.
    QTest::newRow("pads untouched") << QStringList {} << 0.0;
    // Two clicks in the same pad count once, so only the last adds to the 3001.
    QTest::newRow("a pad chosen twice keeps the last")
        << QStringList {u"Option3"_s, u"Option34"_s, u"Option25"_s} << 3001.0;
}

// The path is select, choose the food, open the pads, click the options and confirm; the sum
// becomes the current amount.
void TestShelfWindow::padsHandOverTheirSum()
{
    QFETCH(QStringList, options);
    QFETCH(double, amount);
    ShelfProgram program;
    program.select(u"0007 "_s);
    program.click(u"thisfood"_s);
    program.click(u"serving"_s);
    QVERIFY(program.shown(u"Frame2"_s));
    for (const QString &option : options)
        program.click(option);
    program.click(u"thisamount"_s);
    QCOMPARE(program.shared.current.foodamount.toNumber(), amount);
    QCOMPARE(program.shared.current.foodno.toNumber(), 7.0);
    // Confirming opens the analysis window and unloads the selection window.
    QVERIFY(fixture::isVisible(*program.windows, window::yanalysis));
    QVERIFY(!fixture::isLoaded(*program.windows, window::xselection));
}

void TestShelfWindow::servingResetsThePads()
{
    ShelfProgram program;
    program.select(u"0007 "_s);
    program.click(u"thisfood"_s);
    program.click(u"serving"_s);
    program.click(u"Option2"_s);
    program.click(u"Option7"_s);
    // Clicking serving a second time puts every pad back at 0, so the earlier 1000 and 300 are
    // dropped.
    program.click(u"serving"_s);
    for (const QString &zero : {u"Option1"_s, u"Option4"_s, u"Option14"_s, u"Option24"_s})
        QVERIFY(program.control<QRadioButton>(window::xselection, zero)->isChecked());
    program.click(u"thisamount"_s);
    // The confirmed amount is therefore 0, not 1300.
    QCOMPARE(program.shared.current.foodamount.toNumber(), 0.0);
}

void TestShelfWindow::standardServingIgnoresThePads()
{
    ShelfProgram program;
    program.select(u"0010 "_s);
    program.click(u"thisfood"_s);
    QVERIFY(program.shown(u"avserving"_s));
    program.click(u"serving"_s);
    program.click(u"Option5"_s);
    // avserving hands over the food's standard 150, whatever pad was clicked before it.
    program.click(u"avserving"_s);
    QCOMPARE(program.shared.current.foodamount.toNumber(), 150.0);
    QVERIFY(fixture::isVisible(*program.windows, window::yanalysis));
}

void TestShelfWindow::shortcutAndEndLeaveAsTheyShould()
{
    ShelfProgram program;
    // End opens the end form but keeps the selection window loaded.
    program.click(u"end"_s);
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    QVERIFY(fixture::isLoaded(*program.windows, window::xselection));
    // Command22 goes to the bakery form and unloads the selection window, unlike end.
    program.click(u"Command22"_s);
    QVERIFY(fixture::isVisible(*program.windows, window::bakeryform));
    QVERIFY(!fixture::isLoaded(*program.windows, window::xselection));
}

QTEST_MAIN(TestShelfWindow)
#include "test_shelfwindow.moc"
