// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/protein/nutrientsources.h"
#include "quenby/protein/nutrienttexts.h"

#include "common/text/textoutput.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
namespace ns = quenby::nutrientsources;

namespace {

// One food row: its number in the food table, its name, its average serving and its vitamin C per
// 100 g.
struct TestFood {
    int number;
    QString name;
    double serving;
    double value;
};

// The food table and reference intakes the search reads, and the search.
struct Search {
    // Keeps the food table, the reference intakes and the search together for the helpers below.
    Shared shared;
    ns::SourceSearch search;
};

// Foods with their average serving and vitamin C per 100 g, against a reference of 100.
void fill(Search &s, const QList<TestFood> &foods, double reference = 100)
{
    Shared &shared = s.shared;
    // foodcount ends as the last food's number, so foods must be listed in ascending order, and
    // rows skipped in between still count as rows with no data.
    for (const TestFood &f : foods) {
        shared.foodtab.at(f.number, col::name) = f.name;
        shared.foodtab.at(f.number, col::avgserving) = f.serving;
        shared.foodtab.at(f.number, col::vitaminc) = f.value;
        shared.foodcount = f.number;
    }
    // The reference is read from the labelgroup row; the default of 100 makes a food's value per
    // 100 g equal its percentage for a 100 g serving.
    shared.refint.at(labelgroup, refcol::vitaminc) = reference;
    // Index 8 of nutrients() is vitamin C, as the list in theNutrients shows.
    ns::chooseNutrient(s.search, ns::nutrients()[8], shared.refint);
}

const ns::Band &band(const QString &option)
{
    // Bands are matched by option name; an unknown name ends the whole run through qFatal.
    for (const ns::Band &b : ns::bands())
        if (b.option == option)
            return b;
    qFatal("no band %s", qPrintable(option));
}

ns::Sources found(Search &s, const QString &option)
{
    ns::chooseBand(s.search, band(option));
    // The search scans food rows up to foodcount.
    return ns::findSources(s.search, s.shared.foodtab, s.shared.foodcount);
}

QStringList search(Search &s, const QString &option)
{
    return found(s, option).foods;
}

} // namespace

class TestNutrientSources : public QObject {
    Q_OBJECT

private slots:
    void theNutrients();
    void everyNutrientHasItsTexts();
    void referenceNames_data();
    void referenceNames();
    void headings_data();
    void headings();
    void servingPercentage_data();
    void servingPercentage();
    void bands_data();
    void bands();
    void onlyFoodsWithAServingAndAValue();
    void noReferenceListsNothing_data();
    void noReferenceListsNothing();
    void theSearchLeavesItsLastFood();
};

void TestNutrientSources::theNutrients()
{
    QStringList words;
    QStringList options;
    QStringList large;
    for (const ns::Nutrient &n : ns::nutrients()) {
        words << ns::wordOf(n);
        options << n.option;
        if (n.needsLargeDatabase)
            large << ns::wordOf(n);
    }
    // The option names do not follow list order: Option8 is absent, and calcium is Option12 while
    // iron is Option11.
    QCOMPARE(
        words,
        (QStringList {u"vitamin A"_s, u"vitamin D"_s, u"vitamin E"_s, u"vitamin B1"_s, u"vitamin B2"_s, u"niacin"_s,
                      u"vitamin B6"_s, u"folate"_s, u"vitamin C"_s, u"calcium"_s, u"iron"_s, u"iodine"_s}));
    QCOMPARE(options,
             (QStringList {u"Option1"_s, u"Option2"_s, u"Option3"_s, u"Option4"_s, u"Option5"_s, u"Option6"_s,
                           u"Option7"_s, u"Option9"_s, u"Option10"_s, u"Option12"_s, u"Option11"_s, u"Option13"_s}));
    QCOMPARE(large, (QStringList {u"vitamin E"_s, u"vitamin B6"_s, u"folate"_s, u"iodine"_s}));

    Shared shared;
    shared.refint.at(labelgroup, refcol::iron) = 14;
    // A row-1 value is set only to show that chooseNutrient takes the reference from the
    // labelgroup row; index 10 is iron.
    shared.refint.at(1, refcol::iron) = 99;
    ns::SourceSearch search;
    ns::chooseNutrient(search, ns::nutrients()[10], shared.refint);
    QCOMPARE(search.nutrientword, u"iron"_s);
    QCOMPARE(search.nutrientcol, col::iron);
    QCOMPARE(search.nutrientref, common::Value(14));
}

void TestNutrientSources::everyNutrientHasItsTexts()
{
    for (const ns::Nutrient &n : ns::nutrients()) {
        const ns::NutrientTexts texts = ns::nutrientTexts(n.column);
        QVERIFY2(texts.first.size() >= 11, qPrintable(ns::wordOf(n)));
        // Every listed nutrient has a second text except vitamin B1, vitamin B2 and calcium.
        const bool hasSecond = n.column != col::vitaminb1 && n.column != col::vitaminb2 && n.column != col::calcium;
        QCOMPARE(!texts.second.isEmpty(), hasSecond);
    }
    const ns::NutrientTexts folate = ns::nutrientTexts(col::folate);
    QCOMPARE(folate.second.value(0), u"Supplements of 400 µg of folate per day"_s);
    const ns::NutrientTexts iron = ns::nutrientTexts(col::iron);
    QCOMPARE(iron.first.size(), 13);
    QCOMPARE(iron.first.last(), QString()); // its first text ends with an empty line
    QCOMPARE(ns::nutrientTexts(col::iodine).second,
             (QStringList {u"In Britain, especially in areas where iodine deficiency"_s,
                           u"has historically been a problem, iodised table salt is"_s,
                           u"available as a voluntary alternative to ordinary salt."_s, QString()}));
    // Sodium is not among the listed nutrients and has no first text.
    QVERIFY(ns::nutrientTexts(col::sodium).first.isEmpty());
}

void TestNutrientSources::referenceNames_data()
{
    QTest::addColumn<ReferenceSet>("refset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::newRow("UK") << ReferenceSet::uk << u"Reference Nutrient Intake (RNI)"_s << u"% RNI"_s;
    QTest::newRow("USA") << ReferenceSet::usa << u"Recommended Dietary Allowance (RDA)"_s << u"% RDA"_s;
    QTest::newRow("EU") << ReferenceSet::eu << u"Population Reference Intake (PRI)"_s << u"% PRI"_s;
}

void TestNutrientSources::referenceNames()
{
    QFETCH(ReferenceSet, refset);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QCOMPARE(ns::referenceName(refset), name);
    QCOMPARE(wordsOf(refset).unit, unit);
}

void TestNutrientSources::headings_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    // Captions always say RNI, while headings use the search's unit, here set to RDA; the double
    // spaces around the dash in headings are part of the expected text.
    QTest::newRow("extremely rich") << u"Option14"_s << u"extremely rich > 50% RNI"_s
                                    << u"extremely rich sources of vitamin C, providing > 50 % RDA /serving"_s;
    QTest::newRow("very rich") << u"Option15"_s << u"very rich 40 - 50% RNI"_s
                               << u"very rich sources of vitamin C, providing 40  -  50 % RDA /serving"_s;
    QTest::newRow("rich") << u"Option16"_s << u"rich  30 - 40% RNI"_s
                          << u"rich sources of vitamin C, providing 30  -  40 % RDA /serving"_s;
    QTest::newRow("very good") << u"Option17"_s << u"very good  25 - 30% RNI"_s
                               << u"very good sources of vitamin C, providing 25  -  30 % RDA /serving"_s;
    QTest::newRow("good") << u"Option18"_s << u"good 20 - 25% RNI"_s
                          << u"good sources of vitamin C, providing 20  -  25 % RDA /serving"_s;
    QTest::newRow("fairly good") << u"Option19"_s << u"fairly good 15 - 20% RNI"_s
                                 << u"fairly good sources of vitamin C, providing 15  -  20 % RDA /serving"_s;
    QTest::newRow("sources, with no word of its own")
        << u"Option20"_s << u"sources  10 - 15% RNI"_s << u"sources of vitamin C, providing 10  -  15 % RDA /serving"_s;
}

void TestNutrientSources::headings()
{
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    Search s;
    // Filling with no foods still chooses vitamin C, which the heading names.
    fill(s, {});
    s.search.refunit = wordsOf(ReferenceSet::usa).unit;
    ns::chooseBand(s.search, band(option));
    QCOMPARE(band(option).caption, caption);
    common::LineBuffer out;
    ns::printHeading(out, s.search);
    // The heading's line stays open for what the window prints after it.
    QVERIFY(out.lines().isEmpty());
    QCOMPARE(out.pendingLine(), heading);
}

void TestNutrientSources::servingPercentage_data()
{
    QTest::addColumn<double>("serving");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("percentage"); // -1: none
    // 150 g at 20 per 100 g gives 30, and 30 of a reference of 60 is 50 %; -1 marks a missing
    // serving or value.
    QTest::newRow("a serving of 150 g") << 150.0 << 20.0 << 60.0 << 50.0;
    QTest::newRow("unrounded") << 30.0 << 1.0 << 14.0 << 100 * 1.0 * 0.3 / 14;
    QTest::newRow("no serving") << -1.0 << 20.0 << 60.0 << -1.0;
    // A zero or negative serving, value or reference yields no percentage at all rather than 0.
    QTest::newRow("a serving of nothing") << 0.0 << 20.0 << 60.0 << -1.0;
    QTest::newRow("no value") << 100.0 << -1.0 << 60.0 << -1.0;
    QTest::newRow("none of the nutrient") << 100.0 << 0.0 << 60.0 << -1.0;
    QTest::newRow("no reference") << 100.0 << 20.0 << 0.0 << -1.0;
    QTest::newRow("a negative reference") << 100.0 << 20.0 << -60.0 << -1.0;
}

void TestNutrientSources::servingPercentage()
{
    QFETCH(double, serving);
    QFETCH(double, value);
    QFETCH(double, reference);
    QFETCH(double, percentage);
    const std::optional<double> p = ns::servingPercentage(serving, value, reference);
    if (percentage < 0)
        QVERIFY(!p);
    else
        QCOMPARE(p.value_or(-1), percentage);
}

void TestNutrientSources::bands_data()
{
    QTest::addColumn<double>("percentage");
    QTest::addColumn<QStringList>("bands");
    // Band limits are inclusive at both ends, so a percentage on a bound falls in both bands;
    // 10000 % is the top bound of the highest band.
    QTest::newRow("9.99 %, in none") << 9.99 << QStringList {};
    QTest::newRow("10 %, a source") << 10.0 << QStringList {u"Option20"_s};
    QTest::newRow("15 %, on the bound of two") << 15.0 << QStringList {u"Option19"_s, u"Option20"_s};
    QTest::newRow("40 %, very rich and rich") << 40.0 << QStringList {u"Option15"_s, u"Option16"_s};
    QTest::newRow("40.01 %") << 40.01 << QStringList {u"Option15"_s};
    QTest::newRow("50 %, extremely and very rich") << 50.0 << QStringList {u"Option14"_s, u"Option15"_s};
    QTest::newRow("10000 %") << 10000.0 << QStringList {u"Option14"_s};
    QTest::newRow("above 10000 %, in none") << 10000.5 << QStringList {};
}

void TestNutrientSources::bands()
{
    QFETCH(double, percentage);
    QFETCH(QStringList, bands);
    Search s;
    // A serving of 100 g against a reference of 100: the value is the percentage.
    fill(s, {{1, u"the food"_s, 100, percentage}});
    QStringList listedIn;
    for (const ns::Band &b : ns::bands())
        if (search(s, b.option) == QStringList {u"1  the food"_s})
            listedIn << b.option;
    QCOMPARE(listedIn, bands);
}

void TestNutrientSources::onlyFoodsWithAServingAndAValue()
{
    Search s;
    fill(s,
         {{1, u"Orange"_s, 100, 60},
          {2, u"No serving"_s, -1, 80},
          {3, u"No value"_s, 100, -1},
          {4, u"None of it"_s, 100, 0},
          {5, u"Serving of nothing"_s, 0, 90},
          {8, u"Guava"_s, 200, 100},
          {9, u"Lemon"_s, 10, 50}});
    // Guava reaches 200 % with 100 per 100 g in a 200 g serving, while Lemon's 10 g at 50 per 100
    // g gives only 5 %, below every band.
    QCOMPARE(search(s, u"Option14"_s), (QStringList {u"1  Orange"_s, u"8  Guava"_s}));
    QCOMPARE(search(s, u"Option20"_s), QStringList {});
    s.shared.foodtab.at(9, col::avgserving) = 30; // 15 %
    // A 30 g serving raises Lemon to 15 %, which is on the bound and lands in Option20.
    QCOMPARE(search(s, u"Option20"_s), QStringList {u"9  Lemon"_s});
}

void TestNutrientSources::noReferenceListsNothing_data()
{
    QTest::addColumn<double>("reference");
    QTest::newRow("0") << 0.0;
    QTest::newRow("negative") << -100.0;
}

void TestNutrientSources::noReferenceListsNothing()
{
    QFETCH(double, reference);
    Search s;
    fill(s, {{1, u"Orange"_s, 100, 60}, {2, u"Kiwi"_s, 100, 12}}, reference);
    // With a reference of 0 or below, no band lists anything, even a food at 60 per 100 g.
    for (const ns::Band &b : ns::bands())
        QCOMPARE(search(s, b.option), QStringList {});
}

void TestNutrientSources::theSearchLeavesItsLastFood()
{
    Search s;
    fill(s, {{1, u"Orange"_s, 100, 60}, {2, u"Kiwi"_s, 100, 12}, {3, u"No value"_s, 100, -1}});
    // The last food with a serving and a value, though not in the band.
    QCOMPARE(found(s, u"Option14"_s).lastfood, common::Value(u"Kiwi"_s));
    // The second fill rewrites rows 1 and 2 and lowers foodcount to 2, so the old row 3 falls
    // outside the search.
    fill(s, {{1, u"No serving"_s, 0, 60}, {2, u"No value"_s, 100, -1}});
    // Neither food has both a serving and a value, so lastfood stays empty.
    QVERIFY(!found(s, u"Option14"_s).lastfood);
}

QTEST_MAIN(TestNutrientSources)
#include "test_nutrientsources.moc"
