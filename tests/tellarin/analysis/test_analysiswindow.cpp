#include "analysisfixture.h"

#include "tellarin/analysis/yanalysis.h"

#include "common/ui/fonts.h"
#include "common/ui/look.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::Run;

namespace {

// The analysis of 150 g of the test food, worked out by hand from its values per 100 g.
const QStringList expected_list {
    u"energy              375 kcal"_s,
    u"                    1569 kJ"_s,
    u""_s,
    u"protein             4.7 g"_s,
    u""_s,
    u"fat                 15 g"_s,
    u"  saturated         6 g"_s,
    u"  mono-unsaturated  4.5 g"_s,
    u"  polyunsaturated   1.5 g"_s,
    u""_s,
    u"carbohydrate        30 g"_s,
    u"  sugars            7.5 g"_s,
    u""_s,
    u"dietary fibre       3 g"_s,
    u"alcohol             0 g"_s,
    u"cholesterol         45 mg"_s,
    u""_s,
    u"calcium             180 mg"_s,
    u"iron                2.2 mg"_s,
    u"magnesium           -"_s,
    u"potassium           450 mg"_s,
    u"sodium              1 mg"_s,
    u"zinc                -"_s,
    u"manganese           0.3 mg"_s,
    u"selenium            15 µg"_s,
    u""_s,
    u"vitamin A           150 µg"_s,
    u"  retinol           90 µg"_s,
    u"  carotene          -"_s,
    u"vitamin E           1 mg"_s,
    u"vitamin K           30 µg"_s,
    u"vitamin B1          0.1 mg"_s,
    u"vitamin B2          0.3 mg"_s,
    u"niacin              3 mg"_s,
    u"pantothenate        -"_s,
    u"vitamin B6          0.1 mg"_s,
    u"folate              30 µg"_s,
    u"vitamin B12         -"_s,
    u"vitamin C           15 mg"_s,
};
const QStringList expected_dv {
    u"% of Daily Value"_s,
    u""_s,
    u""_s,
    u" 9.4 % DV"_s,
    u""_s,
    u" 23 % DV"_s,
    u" 30 % DV"_s,
    u""_s,
    u""_s,
    u""_s,
    u" 10 % DV"_s,
    u""_s,
    u""_s,
    u" 12 % DV"_s,
    u""_s,
    u" 15 % DV"_s,
    u""_s,
    u" 18 % DV"_s,
    u" 12.2 % DV"_s,
    u" -"_s,
    u" 12.8 % DV"_s,
    u" 0 % DV"_s,
    u" -"_s,
    u" 15 % DV"_s,
    u" 21.4 % DV"_s,
    u""_s,
    u" 10 % DV"_s,
    u""_s,
    u""_s,
    u" 3.3 % DV"_s,
    u" 37.5 % DV"_s,
    u" 6.6 % DV"_s,
    u" 17.6 % DV"_s,
    u" 15 % DV"_s,
    u" -"_s,
    u" 5 % DV"_s,
    u" 7.5 % DV"_s,
    u" -"_s,
    u" 25 % DV"_s,
};
const QStringList expected_rda {
    u"% of EU labelling RDA"_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u""_s,
    u" 22.5 % RDA"_s,
    u" 15.7 % RDA"_s,
    u" -"_s,
    u""_s,
    u""_s,
    u" -"_s,
    u""_s,
    u""_s,
    u""_s,
    u" 18.7 % RDA"_s,
    u""_s,
    u""_s,
    u" 10 % RDA"_s,
    u""_s,
    u" 7.1 % RDA"_s,
    u" 18.7 % RDA"_s,
    u" 16.6 % RDA"_s,
    u" -"_s,
    u" 5 % RDA"_s,
    u" 15 % RDA"_s,
    u" -"_s,
    u" 25 % RDA"_s,
};

} // namespace

class TestAnalysisWindow : public QObject {
    Q_OBJECT

private slots:
    void analysisOfAPortion_data();
    void analysisOfAPortion();
    void listingAndColumnsStandLevel();
    void theListingIsPaintedInItsFontsAndColours();
    void workingValuesHoldThePrintedPortion();
    void missingValues();
    void noAmountShowsNoPercentage();
};

void TestAnalysisWindow::analysisOfAPortion_data()
{
    QTest::addColumn<int>("refset");
    QTest::addColumn<QString>("shownColumn");
    QTest::addColumn<QString>("hiddenColumn");
    QTest::newRow("Daily Values") << 2 << u"Picture4"_s << u"Picture5"_s;
    QTest::newRow("EU labelling RDA") << 1 << u"Picture5"_s << u"Picture4"_s;
}

void TestAnalysisWindow::analysisOfAPortion()
{
    QFETCH(int, refset);
    QFETCH(QString, shownColumn);
    QFETCH(QString, hiddenColumn);
    Run program(refset);
    program.analyse(7, 150);
    QCOMPARE(program.lines(window::yanalysis, u"Picture1"_s), QStringList {u"Test food (no 7 )  portion =  150 g"_s});
    QCOMPARE(program.lines(window::yanalysis, u"Picture2"_s), expected_list);
    QCOMPARE(program.lines(window::yanalysis, u"Picture3"_s), QStringList {u"   -  means data not available"_s});
    // Both columns are printed; only the chosen one is shown.
    QCOMPARE(program.lines(window::yanalysis, u"Picture4"_s), expected_dv);
    QCOMPARE(program.lines(window::yanalysis, u"Picture5"_s), expected_rda);
    QVERIFY(program.shown(window::yanalysis, shownColumn));
    QVERIFY(!program.shown(window::yanalysis, hiddenColumn));

    // The meal choice waits for an option; the ways on are hidden until then.
    QVERIFY(program.shown(window::yanalysis, u"Frame1"_s));
    QVERIFY(!program.shown(window::yanalysis, u"Command1"_s));
    QVERIFY(!program.shown(window::yanalysis, u"Picture12"_s));
    QVERIFY(!program.shown(window::yanalysis, u"seemeals"_s));
    QVERIFY(!program.shown(window::yanalysis, u"Frame11"_s));
    QVERIFY(program.shown(window::yanalysis, u"end"_s));
}

void TestAnalysisWindow::theListingIsPaintedInItsFontsAndColours()
{
    Run program;
    program.analyse(7, 150);
    const auto firstText = [&program](const QString &picture) {
        return program.control<common::PictureBox>(window::yanalysis, picture)->drawing().front();
    };
    const auto printed = [](const QColor &colour, int column, const QString &text, const QFont &font) {
        return common::Primitive {
            .kind = common::Primitive::Kind::Text, .color = colour, .column = column, .text = text, .font = font};
    };
    QCOMPARE(firstText(u"Picture1"_s),
             printed(common::colour::red, 1, u"Test food (no 7 )  portion =  150 g"_s, common::boldFont(10)));
    QCOMPARE(firstText(u"Picture2"_s), printed(common::colour::black, 1, u"energy"_s, common::sansFont(9)));
    QCOMPARE(firstText(u"Picture3"_s),
             printed(common::colour::lightGrey, 1, u"   -  means data not available"_s, common::sansFont(9)));
}

void TestAnalysisWindow::listingAndColumnsStandLevel()
{
    Run program;
    program.analyse(7, 150);
    auto *list = program.control<common::PictureBox>(window::yanalysis, u"Picture2"_s);
    for (const QString &name : {u"Picture4"_s, u"Picture5"_s}) {
        auto *column = program.control<common::PictureBox>(window::yanalysis, name);
        QCOMPARE(column->geometry().top(), list->geometry().top());
        QCOMPARE(column->textFont(), list->textFont());
        QCOMPARE(column->lines().size(), 39);
        // Each percentage stands on the line of its nutrient.
        const QStringList listLines = list->lines();
        const QStringList columnLines = column->lines();
        for (int n = 1; n < 39; ++n)
            if (!columnLines[n].isEmpty())
                QVERIFY2(!listLines[n].isEmpty(), qPrintable(u"line %1"_s.arg(n + 1)));
    }
}

void TestAnalysisWindow::workingValuesHoldThePrintedPortion()
{
    Run program;
    program.analyse(7, 150);
    const Shared &s = program.shared;
    QCOMPARE(s.nutval[col::kcal].toNumber(), 375.0);
    QCOMPARE(s.nutval[col::kj].toNumber(), 1569.0);
    QCOMPARE(s.nutval[col::protein].toNumber(), 4.7);
    QCOMPARE(s.nutval[col::magnesium].toNumber(), -2.0);
    QCOMPARE(s.nutval[col::pantothenate].toNumber(), 0.0);
    // Not on the screen, but carried on into the meal tables and the export.
    QCOMPARE(s.nutval[col::phosphorus].toNumber(), 149.0);
    QCOMPARE(s.nutval[col::copper].toNumber(), 0.1);
    // The shares are the food's own, unscaled.
    for (int column : {col::pcenprot, col::pcenfat, col::pcsat, col::pcmono, col::pcpoly, col::pcencarb, col::pcenalc})
        QCOMPARE(s.nutval[std::size_t(column)], s.foodtab.at(7, column));
    QCOMPARE(s.nutval[col::pcsat].toNumber(), 50.0);
    QCOMPARE(s.pcdv[col::protein].toNumber(), 9.4);
    QCOMPARE(s.pcdv[col::vitamink].toNumber(), 37.5);
    QCOMPARE(s.pcrda[col::calcium].toNumber(), 22.5);
    QVERIFY(s.pcrda[col::protein].isEmpty());
}

void TestAnalysisWindow::missingValues()
{
    Run program;
    program.analyse(12, 40);
    const QStringList list = program.lines(window::yanalysis, u"Picture2"_s);
    QCOMPARE(list.size(), 39);
    QCOMPARE(list[0], u"energy              40 kcal"_s);
    QCOMPARE(list[3], u"protein -"_s);
    QCOMPARE(list[5], u"fat                 0.8 g"_s);
    QCOMPARE(list[10], QString());
    QCOMPARE(list[11], u"  sugars            -"_s);
    QCOMPARE(list[13], u"dietary fibre       0.4 g"_s);
    QCOMPARE(list[15], u"cholesterol         -"_s);
    QCOMPARE(list[17], u"calcium             20 mg"_s);
    QCOMPARE(list[21], u"sodium              -"_s); // 0.8 mg rounds down to 0
    QCOMPARE(list[38], u"vitamin C           -"_s);
    const QStringList dv = program.lines(window::yanalysis, u"Picture4"_s);
    QCOMPARE(dv[3], u" -"_s);
    QCOMPARE(dv[10], u" -"_s); // the carbohydrate line itself is blank
    QCOMPARE(dv[17], u" 2 % DV"_s);
    QCOMPARE(dv[21], u" -"_s);
    QCOMPARE(program.shared.nutval[col::protein].toNumber(), -0.4);
    QCOMPARE(program.shared.nutval[col::cholesterol].toNumber(), -1.0);
}

void TestAnalysisWindow::noAmountShowsNoPercentage()
{
    Run program;
    program.analyse(12, 0);
    QCOMPARE(program.lines(window::yanalysis, u"Picture1"_s), QStringList {u"Lacking food (no 12 )  portion =  0 g"_s});
    const QStringList list = program.lines(window::yanalysis, u"Picture2"_s);
    // Lines tested for at least 0 show 0, a missing value included; the others a dash.
    QCOMPARE(list[0], u"energy              0 kcal"_s);
    QCOMPARE(list[1], u"                    0 kJ"_s);
    QCOMPARE(list[3], u"protein             0 g"_s);
    QCOMPARE(list[10], u"carbohydrate        0 g"_s);
    QCOMPARE(list[11], u"  sugars            -"_s);
    QCOMPARE(list[15], u"cholesterol         0 mg"_s);
    QCOMPARE(list[17], u"calcium             -"_s);
    QCOMPARE(list[38], u"vitamin C           -"_s);
    for (const QString &name : {u"Picture4"_s, u"Picture5"_s}) {
        const QStringList column = program.lines(window::yanalysis, name);
        QCOMPARE(column.size(), 39);
        for (int n = 1; n < 39; ++n)
            QVERIFY2(column[n].isEmpty() || column[n] == u" -"_s, qPrintable(column[n]));
    }
}

QTEST_MAIN(TestAnalysisWindow)
#include "test_analysiswindow.moc"
