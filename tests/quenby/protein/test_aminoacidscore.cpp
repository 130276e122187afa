// SPDX-License-Identifier: GPL-3.0-or-later
#include "aminoacidtable.h"

#include "quenby/protein/aminoacidscore.h"

#include "common/text/textoutput.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
namespace aa = quenby::aminoacids;
using aminoacidtable::Record;

// Lets Record be a QTest data column in foodLines_data.
Q_DECLARE_METATYPE(aminoacidtable::Record)

using aminoacidtable::prepare;
using aminoacidtable::ratioOf;

class TestAminoAcidScore : public QObject {
    Q_OBJECT

private slots:
    void scoreText_data();
    void scoreText();
    void listTexts_data();
    void listTexts();
    void theRequirementIsCopied();
    void choosingAFood();
    void ofEqualLowestRatiosTheFirstIsNamed();
    void aRequirementOfNothingIsAlwaysMet();
    void theMixtureWeighsEachFoodByItsProtein();
    void foodLines_data();
    void foodLines();
    void mixtureLines_data();
    void mixtureLines();
};

void TestAminoAcidScore::scoreText_data()
{
    // scoreOf turns the lowest ratio into the score; scoreText shows it to two decimals, and
    // isLimited is judged on that score.
    QTest::addColumn<double>("lowest");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("limited");
    QTest::newRow("0.46") << 0.46 << u"0.46"_s << true;
    QTest::newRow("rounded half up") << 0.385 << u"0.39"_s << true;
    QTest::newRow("0.994") << 0.994 << u"0.99"_s << true;
    // Being limited goes by the text shown: 0.996 shows as 1.00 and is not limited, while 0.994
    // shows as 0.99 and is.
    QTest::newRow("0.996 shows as 1.00 and is not limited") << 0.996 << u"1.00"_s << false;
    QTest::newRow("exactly 1") << 1.0 << u"1.00"_s << false;
    // A lowest ratio above 1 gives a score of 1.
    QTest::newRow("above 1 is shown as 1") << 1.5 << u"1.00"_s << false;
    QTest::newRow("nothing of it") << 0.0 << u"0.00"_s << true;
}

void TestAminoAcidScore::scoreText()
{
    QFETCH(double, lowest);
    QFETCH(QString, text);
    QFETCH(bool, limited);
    const double score = aa::scoreOf(lowest);
    QCOMPARE(aa::scoreText(score), text);
    QCOMPARE(aa::isLimited(score), limited);
}

void TestAminoAcidScore::listTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The food number, two spaces and the name, with no padding for one-digit numbers.
    QTest::newRow("one digit") << aa::listText(7, u"Oats"_s) << u"7  Oats"_s;
    QTest::newRow("two digits") << aa::listText(12, u"Peas"_s) << u"12  Peas"_s;
    QTest::newRow("the last") << aa::listText(30, u"Millet"_s) << u"30  Millet"_s;
}

void TestAminoAcidScore::listTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(text, shown);
}

void TestAminoAcidScore::theRequirementIsCopied()
{
    Shared shared;
    prepare(shared);
    // Row 0 of scoretable takes the requirement: its serving of 0 in column 1 and the amino acids
    // from column 3 (20) to column 11 (10).
    QCOMPARE(std::as_const(shared.proteinquality.scoretable).at(0, 1), common::Value(0));
    QCOMPARE(std::as_const(shared.proteinquality.scoretable).at(0, 3), common::Value(20));
    QCOMPARE(std::as_const(shared.proteinquality.scoretable).at(0, 11), common::Value(10));
}

void TestAminoAcidScore::choosingAFood()
{
    Shared shared;
    prepare(shared);
    aa::chooseFood(shared, 2, 2);
    QCOMPARE(shared.proteinquality.food2.no, 2);
    QCOMPARE(shared.proteinquality.food2.name, common::Value(u"food two"_s));
    QCOMPARE(shared.proteinquality.food2.serving, common::Value(100));
    // Protein in the serving: 15 g per 100 g × 100 g = 15.
    QCOMPARE(shared.proteinquality.food2.protein, common::Value(15));
    // Each ratio is the food's amino acid over the requirement: 40/20 = 2, but lysine 5/10 = 0.5,
    // the lowest and so the score.
    QCOMPARE(shared.proteinquality.food2.score, common::Value(0.5));
    // The limit is the scoretable column of the limiting amino acid: lysine, k = 3, is column k +
    // 2 = 5.
    QCOMPARE(shared.proteinquality.food2.limit, 5);
    const QList<double> ratios {2, 2, 0.5, 2, 2, 2, 2, 2, 2};
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(ratioOf(shared, 2, k), ratios[k - 1]);
    // Food 1's values stay as they were.
    QCOMPARE(shared.proteinquality.food1.no, 0);
    // Choosing into slot 2 leaves slot 1 empty.
    QVERIFY(shared.proteinquality.food1.protein.isEmpty());
}

void TestAminoAcidScore::ofEqualLowestRatiosTheFirstIsNamed()
{
    Shared shared;
    prepare(shared);
    aa::chooseFood(shared, 1, 1);
    // 0.5 for isoleucine, leucine and methionine: isoleucine comes first.
    QCOMPARE(shared.proteinquality.food1.limit, 3);
    QCOMPARE(shared.proteinquality.food1.score, common::Value(0.5));
    // 10 g per 100 g × 50 g = 5 g.
    QCOMPARE(shared.proteinquality.food1.protein, common::Value(5));
}

void TestAminoAcidScore::aRequirementOfNothingIsAlwaysMet()
{
    Shared shared;
    Record requirement = aminoacidtable::requirement();
    requirement.aminoAcids[2] = 0; // no lysine needed
    Record food = aminoacidtable::foodTwo(); // which lacks lysine
    prepare(shared, {{0, requirement}, {2, food}});
    aa::chooseFood(shared, 2, 2);
    // A requirement of 0 counts as a ratio of 1 rather than a division by zero.
    QCOMPARE(ratioOf(shared, 2, 3), 1.0);
    QCOMPARE(shared.proteinquality.food2.score, common::Value(1));
    // Every other ratio is 2, so lysine's 1 is still the lowest and column 5 is still named.
    QCOMPARE(shared.proteinquality.food2.limit, 5); // the lowest ratio, 1, but not limiting
    QVERIFY(!aa::isLimited(shared.proteinquality.food2.score.toNumber()));
}

void TestAminoAcidScore::theMixtureWeighsEachFoodByItsProtein()
{
    Shared shared;
    prepare(shared);
    aa::chooseFood(shared, 1, 1);
    aa::chooseFood(shared, 2, 2);
    aa::workOutMixture(shared);
    // The mixture's protein is 5 + 15 = 20 g.
    QCOMPARE(shared.proteinquality.mixprotein, common::Value(20));
    // 5 g of food 1 and 15 g of food 2: lysine (5 x 15 + 15 x 5) / 20 = 7.5 of 10.
    const QList<double> ratios {1.625, 1.625, 0.75, 1.625, 2, 1.75, 1.75, 1.75, 1.75};
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(ratioOf(shared, 3, k), ratios[k - 1]);
    // The lowest mixture ratio, lysine's 0.75, is the score and gives the limit column 5.
    QCOMPARE(shared.proteinquality.mixscore, common::Value(0.75));
    QCOMPARE(shared.proteinquality.mixlimit, 5);

    // Choosing food 1 again works out the mixture with the same food 2.
    aa::chooseFood(shared, 1, 3);
    aa::workOutMixture(shared);
    QCOMPARE(shared.proteinquality.mixprotein, common::Value(25));
    // Lysine: (10 × 20 + 15 × 5) / 25 / 10 = 1.1.
    QCOMPARE(ratioOf(shared, 3, 3), (10 * 20.0 + 15 * 5.0) / 25 / 10);
}

void TestAminoAcidScore::foodLines_data()
{
    QTest::addColumn<Record>("food");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("lines");
    // The serving, unit and name, then the protein to one decimal; a value below 10 g takes one
    // more space so that the decimal points line up.
    QTest::newRow("limited") << aminoacidtable::foodTwo() << 2
                             << QStringList {u" 100 g food two      15.0 g protein"_s,
                                             u"  score = 0.50   :   limited by Lysine"_s};
    // 10 g per 100 g × 50 g = 5.0 g, at column 23.
    QTest::newRow("below 10 g at column 23")
        << aminoacidtable::foodOne() << 1
        << QStringList {u" 50 g food one        5.0 g protein"_s, u"  score = 0.50   :   limited by Isoleucine"_s};
    // 40 × 24.925 / 100 = 9.97 rounds to 10.0 yet stays at column 23, as a value below 10 does.
    QTest::newRow("the column follows the unrounded protein")
        << Record {u"Cheese"_s, 40, 24.925, {40, 20, 20, 20, 20, 20, 20, 20, 20}} << 3
        << QStringList {u" 40 g Cheese          10.0 g protein"_s, u"  score = 1.00"_s};
    QTest::newRow("exactly 10 g at column 22")
        << Record {u"Cheese"_s, 40, 25, {40, 20, 20, 20, 20, 20, 20, 20, 20}} << 3
        << QStringList {u" 40 g Cheese         10.0 g protein"_s, u"  score = 1.00"_s};
    // Food 16 takes its serving in mL.
    QTest::newRow("food 16 is measured in mL")
        << aminoacidtable::plainFood(16) << 16
        << QStringList {u" 100 mL food 16      10.0 g protein"_s, u"  score = 1.00"_s};
    // A name too long for the line puts the protein on a line of its own, at the same column: 50 ×
    // 13.2 / 100 = 6.6.
    QTest::newRow("a long name moves the protein to the next line")
        << Record {u"Wholemeal flour, roasted"_s, 50, 13.2, {40, 20, 20, 20, 20, 20, 20, 20, 20}} << 4
        << QStringList {u" 50 g Wholemeal flour, roasted"_s, u"                      6.6 g protein"_s,
                        u"  score = 1.00"_s};
}

void TestAminoAcidScore::foodLines()
{
    QFETCH(Record, food);
    QFETCH(int, number);
    QFETCH(QStringList, lines);
    Shared shared;
    // The food is put in the table at its number, chosen into slot 2 and printed from slot 2.
    prepare(shared, {{number, food}});
    aa::chooseFood(shared, 2, number);
    common::LineBuffer out;
    aa::printFoodLines(out, shared, 2);
    QCOMPARE(out.lines(), lines);
}

void TestAminoAcidScore::mixtureLines_data()
{
    QTest::addColumn<double>("protein1");
    QTest::addColumn<double>("protein2");
    QTest::addColumn<QString>("first");
    QTest::newRow("over 10 g") << 10.0 << 15.0 << u"  mixture            25.0 g protein"_s;
    QTest::newRow("below 10 g") << 2.0 << 3.5 << u"  mixture             5.5 g protein"_s;
    // The mixture's column follows the rounded value: 4.0 + 5.97 = 9.97 shows as 10.0 at column
    // 22, unlike the food line for 9.97.
    QTest::newRow("9.97 g shows as 10.0, at column 22") << 4.0 << 5.97 << u"  mixture            10.0 g protein"_s;
}

void TestAminoAcidScore::mixtureLines()
{
    QFETCH(double, protein1);
    QFETCH(double, protein2);
    QFETCH(QString, first);
    Shared shared;
    Record one = aminoacidtable::plainFood(1);
    one.protein = protein1;
    Record two = aminoacidtable::plainFood(2);
    two.protein = protein2;
    // Both plain foods have a ratio of 2 for every amino acid, so the mixture scores 1.00 and is
    // not limited.
    prepare(shared, {{1, one}, {2, two}});
    aa::chooseFood(shared, 1, 1);
    aa::chooseFood(shared, 2, 2);
    aa::workOutMixture(shared);
    common::LineBuffer out;
    aa::printMixtureLines(out, shared);
    QCOMPARE(out.lines(), (QStringList {first, u"  score = 1.00"_s}));
}

QTEST_MAIN(TestAminoAcidScore)
#include "test_aminoacidscore.moc"
