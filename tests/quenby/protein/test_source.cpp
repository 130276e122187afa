// SPDX-License-Identifier: GPL-3.0-or-later
#include "proteinfixture.h"

#include "quenby/protein/nutrientsources.h"
#include "quenby/protein/nutrienttexts.h"
#include "quenby/protein/source.h"

#include <QGroupBox>
#include <QPushButton>

using namespace quenby;
using namespace Qt::StringLiterals;
using proteinfixture::shown;
namespace ns = quenby::nutrientsources;

namespace {

// Reference intakes whose food-labelling row is 100 of every nutrient but iodine, of which
// it gives none.
QByteArray referenceFile()
{
    // A header of "group" and 14 nutrient columns, then three identical blocks of 19 rows. In each
    // block rows 1 to 18 hold 1, and row 19 holds 100, except 0 in the iodine column.
    QByteArray contents = "\"group\"" + QByteArray(",\"nutrient\"").repeated(14) + '\n';
    for (int block = 1; block <= 3; ++block)
        for (int group = 1; group <= 19; ++group) {
            QStringList fields {u"\"group %1\""_s.arg(group)};
            for (int column = 1; column <= 14; ++column)
                fields.append(group != 19 ? u"1"_s : column == refcol::iodine ? u"0"_s : u"100"_s);
            contents += fields.join(u',').toUtf8() + '\n';
        }
    return contents;
}

fixture::Food food(int number, const QString &name, double serving, double vitaminC, double iodine = 5)
{
    fixture::Food f = fixture::food(number, name);
    f.avgserving = serving;
    f.fields[col::vitaminc] = QString::number(vitaminC);
    f.fields[col::iodine] = QString::number(iodine);
    return f;
}

// Against a reference of 100, a serving of 100 g gives its value per 100 g as the percentage.
QByteArray foods(int last)
{
    return fixture::compositionFile({food(1, u"Orange"_s, 100, 60), food(2, u"Kiwi"_s, 100, 40),
                                     food(3, u"Apple"_s, 50, 30), food(4, u"No serving"_s, -1, 80),
                                     food(5, u"No value"_s, 100, -1), food(6, u"Guava"_s, 200, 100),
                                     food(last, u"Lemon"_s, 10, 50)});
}

class Sources {
public:
    // Foods(856) and foods(470) supply the two databases; dbchoice 2 is the 856-food one, per the
    // data rows below.
    explicit Sources(int refset = 1, int dbchoice = 2) : program(foods(856), foods(470))
    {
        // The reference file is written into the data folder before load, and the sources window
        // is opened from the main window.
        fixture::writeFile(program.data.filePath(u"rdatab.csv"_s), referenceFile());
        program.load(dbchoice, refset);
        program.click(window::Form1, u"gosources"_s);
    }

    bool isShown(const QString &name) const { return shown(program, window::source, name); }
    QStringList lines(const QString &box) const { return proteinfixture::pictureLines(program, window::source, box); }
    QRadioButton *option(const QString &name) const { return program.control<QRadioButton>(window::source, name); }
    void click(const QString &name) { program.click(window::source, name); }
    // The texts of List1's items, top to bottom.
    QStringList listed() const
    {
        QStringList items;
        auto *list = program.control<QListWidget>(window::source, u"List1"_s);
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    /// Chooses the nutrient and the band and searches.
    void search(const QString &nutrient, const QString &band)
    {
        click(nutrient);
        click(u"chosennut"_s);
        click(band);
        click(u"chosenrange"_s);
    }
    /// What the window holds of the search.
    const ns::SourceSearch &chosen() const { return program.windows->find<Source>(window::source)->search(); }
    // Gathers the numbers of the shown pictures from 3 to 19. Picture5, the band heading, is left
    // out and checked on its own.
    QList<int> picturesShown() const
    {
        QList<int> numbers;
        for (int n = 3; n <= 19; ++n)
            if (n != 5 && isShown(u"Picture%1"_s.arg(n)))
                numbers << n;
        return numbers;
    }

    fixture::Program program;
};

// The seven band options, Option14 to Option20.
const QStringList bandOptions {u"Option14"_s, u"Option15"_s, u"Option16"_s, u"Option17"_s,
                               u"Option18"_s, u"Option19"_s, u"Option20"_s};

} // namespace

class TestSource : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsItOpens();
    void theDefinitionFollowsTheReferenceIntakes_data();
    void theDefinitionFollowsTheReferenceIntakes();
    void theSmallDatabaseOffersFewerNutrients_data();
    void theSmallDatabaseOffersFewerNutrients();
    void eachOptionClickedPrintsItsTexts();
    void confirmingTheNutrient_data();
    void confirmingTheNutrient();
    void searchingABand();
    void aFoodOnABoundIsInBothBands();
    void aBandWithoutFoodsShowsItsHeading();
    void theHeadingNamesTheReferenceInUse();
    void aNutrientWithoutAReferenceSaysSo();
    void anotherNutrient();
    void backToTheMainMenu();
};

void TestSource::theWindowAsItOpens()
{
    Sources s;
    QCOMPARE(s.program.windows->find(window::source)->windowTitle(), u"Quenby: Sources of nutrients"_s);
    // The main window stays visible beneath.
    QVERIFY(fixture::isVisible(*s.program.windows, window::Form1));
    QVERIFY(fixture::isVisible(*s.program.windows, window::source));
    // The default reference set 1 gives the unit "% RNI".
    QCOMPARE(s.chosen().refunit, u"% RNI"_s);
    QCOMPARE(s.program.control<QGroupBox>(window::source, u"Frame1"_s)->title(), u"Select a nutrient"_s);
    QCOMPARE(s.program.control<QGroupBox>(window::source, u"Frame2"_s)->title(), u"Look for"_s);
    for (const QString &name : {u"Frame1"_s, u"Picture20"_s, u"gomain"_s})
        QVERIFY2(s.isShown(name), qPrintable(name));
    for (const QString &name : {u"chosennut"_s, u"Frame2"_s, u"Picture1"_s, u"Picture2"_s, u"Picture5"_s, u"List1"_s})
        QVERIFY2(!s.isShown(name), qPrintable(name));
    // No nutrient pictures show before a nutrient is confirmed.
    QCOMPARE(s.picturesShown(), QList<int> {});
    for (const QString &band : bandOptions)
        QVERIFY(!s.option(band)->isChecked());

    // The options stand top to bottom in the order of the table, captioned by their words.
    int previousTop = -1;
    for (const ns::Nutrient &n : ns::nutrients()) {
        QRadioButton *option = s.option(n.option);
        QVERIFY2(option->isVisible(), qPrintable(n.option));
        QCOMPARE(option->text(), ns::wordOf(n));
        QVERIFY(option->y() > previousTop);
        previousTop = option->y();
    }
}

void TestSource::theDefinitionFollowsTheReferenceIntakes_data()
{
    QTest::addColumn<int>("refset");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("unit");
    QTest::newRow("UK") << 1 << u"Reference Nutrient Intake (RNI)"_s << u"% RNI"_s;
    QTest::newRow("USA") << 2 << u"Recommended Dietary Allowance (RDA)"_s << u"% RDA"_s;
    QTest::newRow("EU") << 3 << u"Population Reference Intake (PRI)"_s << u"% PRI"_s;
}

void TestSource::theDefinitionFollowsTheReferenceIntakes()
{
    QFETCH(int, refset);
    QFETCH(QString, definition);
    QFETCH(QString, unit);
    Sources s(refset);
    // Picture20 defines the reference named by the set, on three lines of text with an empty line
    // between.
    QCOMPARE(s.lines(u"Picture20"_s),
             (QStringList {u"  "_s + definition + u" is an a level of intake that is greater than the requirement"_s,
                           u"  of more or less everyone in the population."_s, QString(),
                           u"  It is calculated on the basis of 2 x standard deviations above the observed average "
                           "requirement."_s}));
    QCOMPARE(s.chosen().refunit, unit);
}

void TestSource::theSmallDatabaseOffersFewerNutrients_data()
{
    QTest::addColumn<int>("dbchoice");
    QTest::addColumn<bool>("allOffered");
    // With the 470-food database, options marked needsLargeDatabase are hidden.
    QTest::newRow("470 foods") << 1 << false;
    QTest::newRow("856 foods") << 2 << true;
}

void TestSource::theSmallDatabaseOffersFewerNutrients()
{
    QFETCH(int, dbchoice);
    QFETCH(bool, allOffered);
    Sources s(1, dbchoice);
    for (const ns::Nutrient &n : ns::nutrients())
        QCOMPARE(s.option(n.option)->isVisible(), allOffered || !n.needsLargeDatabase);
}

void TestSource::eachOptionClickedPrintsItsTexts()
{
    Sources s;
    s.click(u"Option1"_s);
    QVERIFY(s.isShown(u"chosennut"_s));
    QCOMPARE(s.chosen().nutrientword, u"vitamin A"_s);
    s.click(u"Option2"_s);
    s.click(u"Option4"_s); // vitamin B1 has no second text
    const ns::NutrientTexts a = ns::nutrientTexts(col::vitamina);
    const ns::NutrientTexts d = ns::nutrientTexts(col::vitamind);
    const ns::NutrientTexts b1 = ns::nutrientTexts(col::vitaminb1);
    // Picture1 gathers each clicked option's first text in click order. Picture2 gathers the
    // second texts, so B1 adds nothing there.
    QCOMPARE(s.lines(u"Picture1"_s), a.first + d.first + b1.first);
    QCOMPARE(s.lines(u"Picture2"_s), a.second + d.second);
    QCOMPARE(s.lines(u"Picture1"_s).value(0),
             u"Vitamin A is required for vision - it is part of the system that leads to"_s);
    QCOMPARE(s.lines(u"Picture2"_s).value(4), u"Vitamin D in excess is toxic, at intakes"_s);
    QCOMPARE(s.chosen().nutrientword, u"vitamin B1"_s);
    QCOMPARE(s.chosen().nutrientcol, col::vitaminb1);
    // Vitamin B1's reference is the 100 from row 19 of the reference file.
    QCOMPARE(s.chosen().nutrientref, common::Value(100));
    // The texts wait for the nutrient to be confirmed.
    QVERIFY(!s.isShown(u"Picture1"_s));
}

void TestSource::confirmingTheNutrient_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("pictures");
    // The numbers of the pictures each confirmed nutrient should show from Picture3 to Picture19,
    // Picture5 excluded.
    QTest::newRow("vitamin A") << u"Option1"_s << u"vitamin A"_s << QList<int> {3, 10};
    QTest::newRow("vitamin D") << u"Option2"_s << u"vitamin D"_s << QList<int> {3, 6};
    QTest::newRow("vitamin E") << u"Option3"_s << u"vitamin E"_s << QList<int> {4, 15};
    QTest::newRow("vitamin B1") << u"Option4"_s << u"vitamin B1"_s << QList<int> {11, 12};
    QTest::newRow("vitamin B2") << u"Option5"_s << u"vitamin B2"_s << QList<int> {14};
    QTest::newRow("niacin") << u"Option6"_s << u"niacin"_s << QList<int> {3, 7, 8};
    QTest::newRow("vitamin B6") << u"Option7"_s << u"vitamin B6"_s << QList<int> {3, 19};
    QTest::newRow("folate") << u"Option9"_s << u"folate"_s << QList<int> {4, 13, 18};
    QTest::newRow("vitamin C") << u"Option10"_s << u"vitamin C"_s << QList<int> {4, 19};
    QTest::newRow("calcium") << u"Option12"_s << u"calcium"_s << QList<int> {9};
    QTest::newRow("iron") << u"Option11"_s << u"iron"_s << QList<int> {4, 16};
    QTest::newRow("iodine") << u"Option13"_s << u"iodine"_s << QList<int> {4, 17};
}

void TestSource::confirmingTheNutrient()
{
    QFETCH(QString, option);
    QFETCH(QString, word);
    QFETCH(QList<int>, pictures);
    Sources s;
    // The pictures, like the heading, follow the last option clicked.
    s.click(option == u"Option1" ? u"Option2"_s : u"Option1"_s);
    s.click(option);
    s.click(u"chosennut"_s);
    QCOMPARE(proteinfixture::labelText(s.program, window::source, u"Label1"_s), u"sources of "_s + word);
    QCOMPARE(s.picturesShown(), pictures);
    // Confirming swaps the nutrient frame and its confirm button for the band frame and the
    // choosenut button.
    for (const QString &name : {u"Frame2"_s, u"choosenut"_s, u"Picture1"_s, u"Picture2"_s, u"Label1"_s})
        QVERIFY2(s.isShown(name), qPrintable(name));
    for (const QString &name : {u"Frame1"_s, u"chosennut"_s, u"chosenrange"_s, u"Picture5"_s, u"List1"_s})
        QVERIFY2(!s.isShown(name), qPrintable(name));
    // No band is preselected after confirming.
    for (const QString &band : bandOptions)
        QVERIFY(!s.option(band)->isChecked());
}

void TestSource::searchingABand()
{
    Sources s;
    s.click(u"Option10"_s);
    s.click(u"chosennut"_s);
    s.click(u"Option14"_s);
    QVERIFY(s.isShown(u"chosenrange"_s));
    // The band word carries its trailing space into the heading.
    QCOMPARE(s.chosen().bandword, u"extremely rich "_s);
    s.click(u"chosenrange"_s);
    QCOMPARE(s.lines(u"Picture5"_s),
             QStringList {u"extremely rich sources of vitamin C, providing > 50 % RNI /serving"_s});
    // Only Orange at 60 % and Guava at 200 % exceed 50 %. The foods with no serving and no value
    // are never listed.
    QCOMPARE(s.listed(), (QStringList {u"1  Orange"_s, u"6  Guava"_s}));
    for (const QString &name : {u"Picture5"_s, u"List1"_s, u"choosenut"_s})
        QVERIFY2(s.isShown(name), qPrintable(name));
    // Confirming the band hides its confirm button and clears the band options.
    QVERIFY(!s.isShown(u"chosenrange"_s));
    for (const QString &band : bandOptions)
        QVERIFY(!s.option(band)->isChecked());
    QVERIFY(!fixture::isBusyPointer());

    // Another band replaces the heading and the list.
    s.click(u"Option19"_s);
    s.click(u"chosenrange"_s);
    QCOMPARE(s.lines(u"Picture5"_s),
             QStringList {u"fairly good sources of vitamin C, providing 15  -  20 % RNI /serving"_s});
    // Apple's 15 % lies in the 15–20 band.
    QCOMPARE(s.listed(), QStringList {u"3  Apple"_s});
}

void TestSource::aFoodOnABoundIsInBothBands()
{
    Sources s;
    s.search(u"Option10"_s, u"Option15"_s);
    // Kiwi's 40 % is the bound shared by Option15 and Option16, so it appears under each.
    QCOMPARE(s.listed(), QStringList {u"2  Kiwi"_s});
    s.click(u"Option16"_s);
    s.click(u"chosenrange"_s);
    QCOMPARE(s.listed(), QStringList {u"2  Kiwi"_s});
}

void TestSource::aBandWithoutFoodsShowsItsHeading()
{
    Sources s;
    s.search(u"Option10"_s, u"Option17"_s);
    QCOMPARE(s.lines(u"Picture5"_s),
             QStringList {u"very good sources of vitamin C, providing 25  -  30 % RNI /serving"_s});
    // The 25–30 band matches no food, but the empty list is still shown under its heading.
    QCOMPARE(s.listed(), QStringList {});
    QVERIFY(s.isShown(u"List1"_s));
}

void TestSource::theHeadingNamesTheReferenceInUse()
{
    Sources s(3);
    s.click(u"Option10"_s);
    s.click(u"chosennut"_s);
    // The band captions keep "% RNI" while set 3 is in use; only the heading follows the set.
    for (const QString &band : bandOptions)
        QVERIFY2(s.option(band)->text().endsWith(u"% RNI"), qPrintable(band));
    s.click(u"Option20"_s);
    s.click(u"chosenrange"_s);
    QCOMPARE(s.lines(u"Picture5"_s), QStringList {u"sources of vitamin C, providing 10  -  15 % PRI /serving"_s});
    // Apple gives 15 %; Lemon, food 856, only 5 %.
    QCOMPARE(s.listed(), QStringList {u"3  Apple"_s});
}

void TestSource::aNutrientWithoutAReferenceSaysSo()
{
    Sources s;
    // Iodine's reference in row 19 is 0, so the heading adds a note and nothing is listed.
    s.search(u"Option13"_s, u"Option20"_s);
    QCOMPARE(s.lines(u"Picture5"_s),
             (QStringList {
                 u"sources of iodine, providing 10  -  15 % RNI /serving"_s,
                 u"  There is no reference intake for iodine in this set, so no food can be compared with it."_s}));
    QCOMPARE(s.listed(), QStringList {});
    QVERIFY(s.isShown(u"choosenut"_s));
}

void TestSource::anotherNutrient()
{
    Sources s;
    s.search(u"Option6"_s, u"Option14"_s);
    // Choosenut clears the texts, pictures and list and reopens the nutrient frame.
    s.click(u"choosenut"_s);
    QVERIFY(s.isShown(u"Frame1"_s));
    for (const QString &name :
         {u"Frame2"_s, u"choosenut"_s, u"Picture1"_s, u"Picture2"_s, u"Picture5"_s, u"List1"_s, u"chosennut"_s})
        QVERIFY2(!s.isShown(name), qPrintable(name));
    QCOMPARE(s.picturesShown(), QList<int> {});
    QVERIFY(s.lines(u"Picture1"_s).isEmpty());
    QVERIFY(s.lines(u"Picture2"_s).isEmpty());
    QCOMPARE(s.listed(), QStringList {});
    // The last nutrient's option stays checked after the reset.
    QVERIFY(s.option(u"Option6"_s)->isChecked());

    // The same nutrient again: its option is still selected, and a click still counts.
    s.click(u"Option6"_s);
    QVERIFY(s.isShown(u"chosennut"_s));
    QCOMPARE(s.lines(u"Picture1"_s), ns::nutrientTexts(col::niacin).first);
    s.click(u"chosennut"_s);
    QCOMPARE(s.picturesShown(), (QList<int> {3, 7, 8}));
}

void TestSource::backToTheMainMenu()
{
    Sources s;
    s.search(u"Option10"_s, u"Option14"_s);
    s.click(u"gomain"_s);
    QVERIFY(fixture::isVisible(*s.program.windows, window::Form1));
    // Returning to the main menu unloads the sources window.
    QVERIFY(!fixture::isLoaded(*s.program.windows, window::source));
    QVERIFY(!fixture::isBusyPointer());
}

QTEST_MAIN(TestSource)
#include "test_source.moc"
