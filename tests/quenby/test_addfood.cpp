// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenbyfixture.h"

#include "common/ui/picturebox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// A database whose last record is numbered foodcount, with a few foods before it.
QByteArray database(int foodcount, std::initializer_list<int> others = {1, 5})
{
    // The heading comes first and the end record last, so the record numbered foodcount is always
    // the last food in the file; with the default others, database(470) holds foods 1, 5 and 470,
    // named "food 1", "food 5" and "food 470" by fixture::food.
    QByteArray contents = fixture::heading();
    for (int number : others)
        contents += fixture::record(fixture::food(number));
    contents += fixture::record(fixture::food(foodcount)) + fixture::endRecord();
    return contents;
}

// Opens the add-by-number window the way a user would: the data load runs first with the default
// choices, so the food count and names are read before "addbyno" is clicked on the main window.
class AddFood {
public:
    explicit AddFood(const QByteArray &foods) : program(foods)
    {
        program.load();
        program.click(window::Form1, u"addbyno"_s);
    }

    // The lookup is by objectName in the addfood window only; shown() treats a control that is
    // missing the same as one that is hidden, so both give false.
    template<typename T = QWidget> T *control(const QString &name) const
    {
        return program.control<T>(window::addfood, name);
    }
    bool shown(const QString &name) const { return control(name) && control(name)->isVisible(); }
    QString label(const QString &name) const { return control<QLabel>(name)->text(); }

    /// Composes the number on the pad and clicks "OK".
    void enter(int hundreds, int tens, int units)
    {
        // The pad has three groups of ten radio buttons: Option1 to Option10 are the hundreds 0 to
        // 9, Option11 to Option20 the tens and Option21 to Option30 the units. For example,
        // enter(4, 7, 0) clicks Option5, Option18 and Option21, which composes 470.
        control<QRadioButton>(u"Option%1"_s.arg(1 + hundreds))->click();
        control<QRadioButton>(u"Option%1"_s.arg(11 + tens))->click();
        control<QRadioButton>(u"Option%1"_s.arg(21 + units))->click();
        program.click(window::addfood, u"OK"_s);
    }

    fixture::Program program;
};

// This is Label3's text once a food is accepted; the opening test compares it while the label is
// still hidden, so the text is in place before it is shown.
const QString help = u"If this food is correct, \n  click the 'Analyse this food' button\n\nIf not, \n"
                     "  enter another number and click 'OK' above again."_s;

} // namespace

class TestAddFood : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsItOpens();
    void hundredsAndPrintedList_data();
    void hundredsAndPrintedList();
    void numbers_data();
    void numbers();
    void aRecordAboveFoodcountIsRefused();
    void aRefusalLeavesTheFoodShownBeneathIt();
    void aRefusedNumberIsNeverHandedOver();
    void aSecondNumberReplacesTheFood();
    void aNumberWithoutARecordIsAccepted();
    void analyseThisFoodHandsItOver();
    void leavingAndComingBackStartsAgain();
};

void TestAddFood::theWindowAsItOpens()
{
    // The count in Label5 comes from the number of the last record, 856, not from how many records
    // the file has, which is three here.
    AddFood window(database(856));
    // Only the add-by-number window remains visible; the main window is hidden while it is open.
    QCOMPARE(fixture::visibleNames(*window.program.windows), QStringList {window::addfood});
    QCOMPARE(window.program.windows->find(window::addfood)->windowTitle(), u"Quenby: adding a food by number"_s);
    QCOMPARE(window.label(u"Label1"_s),
             u"Enter the number of the food from the printed list, then click the 'OK' button"_s);
    QCOMPARE(window.label(u"Label3"_s), help);
    QCOMPARE(window.label(u"Label5"_s), u"You have information about the composition of 856 foods"_s);
    for (const QString &hidden : {u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Command2"_s, u"goanalyse"_s})
        QVERIFY2(!window.shown(hidden), qPrintable(hidden));
    for (const QString &visible : {u"OK"_s, u"gomain"_s, u"Label1"_s, u"Label5"_s, u"Picture1"_s})
        QVERIFY2(window.shown(visible), qPrintable(visible));
    QCOMPARE(window.control<QPushButton>(u"gomain"_s)->text(), u"Back to main menu"_s);
    // Each group starts with its zero checked (Option1, Option11 and Option21), so OK pressed on
    // an untouched pad composes 000.
    for (int k = 1; k <= 30; ++k) {
        const bool first = k == 1 || k == 11 || k == 21;
        QCOMPARE(window.control<QRadioButton>(u"Option%1"_s.arg(k))->isChecked(), first);
    }
    // The captions pair with the options below them, for example Option5 shows "400", Option18
    // "70" and Option30 "9", which confirms the layout that enter() relies on.
    const QStringList captions {u"000"_s, u"400"_s, u"00"_s, u"70"_s, u"0"_s, u"9"_s};
    const QList<int> options {1, 5, 11, 18, 21, 30};
    for (int i = 0; i < options.size(); ++i)
        QCOMPARE(window.control<QRadioButton>(u"Option%1"_s.arg(options[i]))->text(), captions[i]);
    // The busy pointer set during the data load must be gone once the window is up.
    QVERIFY(!fixture::isBusyPointer());
}

void TestAddFood::hundredsAndPrintedList_data()
{
    QTest::addColumn<int>("foodcount");
    QTest::addColumn<int>("highestHundred");
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("list");
    // The rows pin down the boundary cases. A count below 500 names the 470-food book, and a count
    // above 500 names the 856-food book. A count of exactly 500 shows hundreds up to 8, and it
    // leaves both the book and the file name empty in the text.
    QTest::newRow("470 foods") << 470 << 4 << u"'Composition of 470 Foods: a selection from USDA SR24'"_s
                               << u"'mtnum.doc'"_s;
    QTest::newRow("856 foods") << 856 << 8 << u"'Composition of 856 Foods: a selection from USDA SR24'"_s
                               << u"'mtwnum.doc'"_s;
    QTest::newRow("exactly 500 foods") << 500 << 8 << QString() << QString();
    QTest::newRow("900 foods") << 900 << 9 << u"'Composition of 856 Foods: a selection from USDA SR24'"_s
                               << u"'mtwnum.doc'"_s;
}

void TestAddFood::hundredsAndPrintedList()
{
    QFETCH(int, foodcount);
    QFETCH(int, highestHundred);
    QFETCH(QString, book);
    QFETCH(QString, list);
    // Hundred digit d is offered through Option(1 + d) only while d is no more than the highest
    // hundred. With 470 foods, the buttons for 500 to 900 are hidden.
    AddFood window(database(foodcount));
    for (int d = 0; d <= 9; ++d)
        QCOMPARE(window.control<QRadioButton>(u"Option%1"_s.arg(1 + d))->isVisible(), d <= highestHundred);
    QCOMPARE(window.control<common::PictureBox>(u"Picture1"_s)->text(),
             u"The numbers for the foods are those used in the book %1\n"
             "You can print out a list of these foods from the file %2 in the KRLcomp directory"_s.arg(book, list));
}

void TestAddFood::numbers_data()
{
    QTest::addColumn<int>("foodcount");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QString>("food"); // Label2 when accepted
    QTest::addColumn<QString>("refusal"); // Label4 when refused
    const QString again = u"\npress OK and try again"_s;
    // The food column is Label2's text: a newline, the number, a newline and the record's name.
    // The refusal column is Label4's text, which always ends with the "press OK and try again"
    // line.
    QTest::newRow("food 1") << 470 << QList<int> {0, 0, 1} << u"\n1\nfood 1"_s << QString();
    QTest::newRow("food 470") << 470 << QList<int> {4, 7, 0} << u"\n470\nfood 470"_s << QString();
    QTest::newRow("zero") << 470 << QList<int> {0, 0, 0} << QString()
                          << u"You must choose the number of a food"_s + again;
    QTest::newRow("471 of 470") << 470 << QList<int> {4, 7, 1} << QString()
                                << u"There are only 470 foods in the database"_s + again;
    QTest::newRow("499 of 470") << 470 << QList<int> {4, 9, 9} << QString()
                                << u"There are only 470 foods in the database"_s + again;
    QTest::newRow("856 of 856") << 856 << QList<int> {8, 5, 6} << u"\n856\nfood 856"_s << QString();
    QTest::newRow("857 of 856") << 856 << QList<int> {8, 5, 7} << QString()
                                << u"There are only 856 foods in the database"_s + again;
    QTest::newRow("899 of 856") << 856 << QList<int> {8, 9, 9} << QString()
                                << u"There are only 856 foods in the database"_s + again;
}

void TestAddFood::numbers()
{
    QFETCH(int, foodcount);
    QFETCH(QList<int>, digits);
    QFETCH(QString, food);
    QFETCH(QString, refusal);
    // Record 470 is added to every database, so the 856-food rows also have a named food below
    // their limit.
    AddFood window(database(foodcount, {1, 5, 470}));
    window.enter(digits[0], digits[1], digits[2]);
    // chosenfood takes the composed number whether or not it is accepted: {4, 9, 9} stores 499.
    QCOMPARE(window.program.shared.chosenfood, qint16(100 * digits[0] + 10 * digits[1] + digits[2]));
    if (!food.isEmpty()) {
        QVERIFY(window.shown(u"Label2"_s));
        QCOMPARE(window.label(u"Label2"_s), food);
        // section(u'\n', 2) keeps what follows the second newline: "\n470\nfood 470" splits into
        // "", "470" and "food 470", so the name "food 470" is compared.
        QCOMPARE(window.program.shared.foodname.toText(), food.section(u'\n', 2));
        QVERIFY(window.shown(u"Label3"_s));
        QVERIFY(window.shown(u"goanalyse"_s));
        QVERIFY(window.shown(u"OK"_s));
        QVERIFY(!window.shown(u"Label4"_s));
    } else {
        QVERIFY(window.shown(u"Label4"_s));
        QCOMPARE(window.label(u"Label4"_s), refusal);
        QVERIFY(window.shown(u"Command2"_s));
        QVERIFY(!window.shown(u"OK"_s));
        QVERIFY(!window.shown(u"Label2"_s));
        QVERIFY(!window.shown(u"goanalyse"_s));
        window.program.click(window::addfood, u"Command2"_s);
        QVERIFY(!window.shown(u"Label4"_s));
        QVERIFY(!window.shown(u"Command2"_s));
        QVERIFY(window.shown(u"OK"_s));
    }
}

void TestAddFood::aRecordAboveFoodcountIsRefused()
{
    // Food 350 was read before the last record, 300.
    AddFood window(database(300, {1, 350}));
    window.enter(3, 5, 0);
    QVERIFY(window.shown(u"Label4"_s));
    QCOMPARE(window.label(u"Label4"_s), u"There are only 300 foods in the database\npress OK and try again"_s);
}

void TestAddFood::aRefusalLeavesTheFoodShownBeneathIt()
{
    AddFood window(database(470));
    // Food 5 is accepted first, then 000 is refused, and that refusal is what is checked below.
    window.enter(0, 0, 5);
    window.enter(0, 0, 0);
    QVERIFY(window.shown(u"Label4"_s));
    QVERIFY(window.shown(u"Label2"_s));
    QCOMPARE(window.label(u"Label2"_s), u"\n5\nfood 5"_s);
    QVERIFY(window.shown(u"Label3"_s));
    // The refusal lies over the food text.
    QCOMPARE(window.control(u"Label4"_s)->geometry(), window.control(u"Label2"_s)->geometry());
    const QObjectList &children = window.program.windows->find(window::addfood)->children();
    QVERIFY(children.indexOf(window.control(u"Label4"_s)) > children.indexOf(window.control(u"Label2"_s)));
    // chosenfood holds the refused number, so the food shown is no longer offered.
    QCOMPARE(window.program.shared.chosenfood, qint16(0));
    QVERIFY(!window.shown(u"goanalyse"_s));
}

void TestAddFood::aRefusedNumberIsNeverHandedOver()
{
    AddFood window(database(470));
    QWidget *form = window.program.windows->find(window::addfood);
    // QTest::mouseClick needs the window mapped and active for real mouse events to reach the
    // buttons.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(QTest::qWaitForWindowActive(form));
    const auto press = [&window](const QString &name) {
        auto *button = window.control<QAbstractButton>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        const bool option = qobject_cast<QRadioButton *>(button);
        // A radio button reacts only to clicks over its indicator and caption, so it is pressed
        // near its left edge at mid-height; push buttons are pressed at their centre.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          option ? QPoint(8, button->height() / 2) : button->rect().center());
    };

    // Hundreds and tens are still at zero from the start, so pressing units 5 alone composes 005.
    press(u"Option26"_s); // 5
    press(u"OK"_s);
    QVERIFY(window.shown(u"goanalyse"_s));
    // These presses compose 400 + 90 + 9 = 499, which is above the 470 foods, so the refusal
    // appears and the earlier food 5 is no longer offered.
    press(u"Option5"_s); // 400
    press(u"Option20"_s); // 90
    press(u"Option30"_s); // 9
    press(u"OK"_s);
    QCOMPARE(window.label(u"Label4"_s), u"There are only 470 foods in the database\npress OK and try again"_s);
    QVERIFY(!window.shown(u"goanalyse"_s));
    // Clearing the refusal brings back the pad, not the food of before.
    press(u"Command2"_s);
    QVERIFY(window.shown(u"OK"_s));
    QVERIFY(!window.shown(u"goanalyse"_s));

    // The next accepted number is offered, and is what the analysis opens on.
    press(u"Option1"_s); // 000
    press(u"Option11"_s); // 00
    press(u"Option22"_s); // 1
    press(u"OK"_s);
    QCOMPARE(window.label(u"Label2"_s), u"\n1\nfood 1"_s);
    QVERIFY(window.shown(u"goanalyse"_s));
    press(u"goanalyse"_s);
    QCOMPARE(fixture::visibleNames(*window.program.windows), QStringList {window::analyse});
    // The analysis opens on the number last accepted, 1, not on the refused 499 or the earlier 5.
    QCOMPARE(window.program.shared.foodno.toNumber(), 1.0);
    QCOMPARE(window.program.shared.foodname.toText(), u"food 1"_s);
}

void TestAddFood::aSecondNumberReplacesTheFood()
{
    AddFood window(database(470));
    // The second accepted number overwrites both Label2 and the shared foodname.
    window.enter(0, 0, 1);
    window.enter(0, 0, 5);
    QCOMPARE(window.label(u"Label2"_s), u"\n5\nfood 5"_s);
    QCOMPARE(window.program.shared.foodname.toText(), u"food 5"_s);
}

void TestAddFood::aNumberWithoutARecordIsAccepted()
{
    AddFood window(database(470));
    // Food 7 has no record among 1, 5 and 470, yet it is accepted: the name line stays empty, and
    // "Analyse this food" is still offered.
    window.enter(0, 0, 7);
    QCOMPARE(window.label(u"Label2"_s), u"\n7\n"_s);
    QVERIFY(window.program.shared.foodname.isEmpty());
    QVERIFY(window.shown(u"goanalyse"_s));
}

void TestAddFood::analyseThisFoodHandsItOver()
{
    AddFood window(database(470));
    window.enter(0, 0, 5);
    // "goanalyse" hands the number over through the shared state; the analysis window reads it and
    // sets numberchosen back to 0, as checked below.
    window.program.click(window::addfood, u"goanalyse"_s);
    // The analysis opened on the food by number and took the hand-over back.
    QCOMPARE(window.program.shared.numberchosen, 0);
    QCOMPARE(window.program.shared.foodno.toNumber(), 5.0);
    QCOMPARE(fixture::visibleNames(*window.program.windows), QStringList {window::analyse});
    QVERIFY(!fixture::isLoaded(*window.program.windows, window::addfood));
    QVERIFY(!fixture::isBusyPointer());
}

void TestAddFood::leavingAndComingBackStartsAgain()
{
    AddFood window(database(470));
    window.enter(0, 0, 5);
    window.enter(0, 0, 0);
    // "gomain" unloads the add-by-number window and returns to the main window; after
    // flushUnloaded, opening it again must show the pad as on first opening, with neither the food
    // 5 nor the refusal left over.
    window.program.click(window::addfood, u"gomain"_s);
    QCOMPARE(fixture::visibleNames(*window.program.windows), QStringList {window::Form1});
    QVERIFY(!fixture::isLoaded(*window.program.windows, window::addfood));
    window.program.flushUnloaded();
    window.program.click(window::Form1, u"addbyno"_s);
    for (const QString &hidden : {u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Command2"_s, u"goanalyse"_s})
        QVERIFY2(!window.shown(hidden), qPrintable(hidden));
    QVERIFY(window.shown(u"OK"_s));
    QVERIFY(window.control<QRadioButton>(u"Option21"_s)->isChecked());
    // OK on the fresh pad composes 000, which gives the "must choose" refusal.
    window.program.click(window::addfood, u"OK"_s);
    QCOMPARE(window.label(u"Label4"_s), u"You must choose the number of a food\npress OK and try again"_s);
}

QTEST_MAIN(TestAddFood)
#include "test_addfood.moc"
