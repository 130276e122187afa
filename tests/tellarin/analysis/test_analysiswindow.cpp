// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"
#include "expectedlisting.h"

#include "tellarin/analysis/yanalysis.h"

#include "common/ui/fonts.h"
#include "common/ui/look.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::expectedListing;
using analysisfixture::expectedPercentages;
using analysisfixture::ListingOf;
using analysisfixture::Run;

namespace {

// The analysis of 150 g of the test food.
const QStringList expected_list = expectedListing(ListingOf::TestFood);
// The Daily Value column expected for the test food, given the column's title and the suffix each
// share ends in, as in " 2 % DV"; the RDA column below is built the same way from the EU set.
const QStringList expected_dv =
    expectedPercentages(ListingOf::TestFood, ReferenceSet::DailyValues, u"% of Daily Value"_s, u" % DV"_s);
const QStringList expected_rda =
    expectedPercentages(ListingOf::TestFood, ReferenceSet::EuRda, u"% of EU labelling RDA"_s, u" % RDA"_s);

} // namespace

// Each slot builds its own Run, analyses a food by number and grams, and reads the analysis
// window's picture boxes or the shared working values, so no state carries over between slots.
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
    void referenceValuesOfEachSet_data();
    void referenceValuesOfEachSet();
};

// Shares its rows with referenceValuesOfEachSet_data; this slot fetches refset, shownColumn and
// hiddenColumn from them.
void TestAnalysisWindow::analysisOfAPortion_data()
{
    analysisfixture::addReferenceSetRows();
}

void TestAnalysisWindow::analysisOfAPortion()
{
    QFETCH(ReferenceSet, refset);
    QFETCH(QString, shownColumn);
    QFETCH(QString, hiddenColumn);
    Run program(refset);
    // Food 7 at 150 g; the title echoes both numbers as "(no 7 )  portion =  150 g".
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
    // Takes the first primitive drawn in a picture box, so only the first text of each box is
    // checked, not the whole drawing.
    const auto firstText = [&program](const QString &picture) {
        return program.control<common::PictureBox>(window::yanalysis, picture)->drawing().front();
    };
    // Builds the expected text primitive; the fields not named keep their defaults.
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

// The percentage columns must share the listing's top edge, font and 39-line length, or a share
// would sit beside the wrong nutrient.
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

// Values in shared.working are scaled to the portion: the export shows 250 kcal for 100 g of food
// 7, and 250 × 150 / 100 = 375.
void TestAnalysisWindow::workingValuesHoldThePrintedPortion()
{
    Run program;
    program.analyse(7, 150);
    const Shared &s = program.shared;
    QCOMPARE(s.working.nutval[col::kcal].toNumber(), 375.0);
    QCOMPARE(s.working.nutval[col::kj].toNumber(), 1569.0);
    QCOMPARE(s.working.nutval[col::protein].toNumber(), 4.7);
    // Magnesium and pantothenate both print as a dash on the saved summaries, yet one is held
    // negative and the other as 0, and the export keeps them apart as "-" and "0".
    QCOMPARE(s.working.nutval[col::magnesium].toNumber(), -2.0);
    QCOMPARE(s.working.nutval[col::pantothenate].toNumber(), 0.0);
    // Not on the screen, but carried on into the meal tables and the export.
    QCOMPARE(s.working.nutval[col::phosphorus].toNumber(), 149.0);
    QCOMPARE(s.working.nutval[col::copper].toNumber(), 0.1);
    // The shares are the food's own, unscaled.
    for (int column : {col::pcenprot, col::pcenfat, col::pcsat, col::pcmono, col::pcpoly, col::pcencarb, col::pcenalc})
        QCOMPARE(s.working.nutval[std::size_t(column)], s.foods.foodtab.at(7, column));
    // Food 7's own share of saturated fat is 50 %, the figure the export shows for both its 150 g
    // and 100 g rows, which scaling by the portion would not keep.
    QCOMPARE(s.working.nutval[col::pcsat].toNumber(), 50.0);
    // Shares of the reference values come from the scaled amounts: protein 4.7 g of a 50 g Daily
    // Value is 9.4 %, vitamin K 30 µg of 80 µg is 37.5 %, and calcium 180 mg of an 800 mg EU RDA
    // is 22.5 %. Protein has no EU RDA, so its entry stays empty.
    QCOMPARE(s.working.pcdv[col::protein].toNumber(), 9.4);
    QCOMPARE(s.working.pcdv[col::vitamink].toNumber(), 37.5);
    QCOMPARE(s.working.pcrda[col::calcium].toNumber(), 22.5);
    QVERIFY(s.working.pcrda[col::protein].isEmpty());
}

// Food 12 at 40 g lacks several values; a missing value prints as a dash and stays negative in
// shared.working, as the last two checks show. Calcium gives a percentage: 20 mg of a 1000 mg
// Daily Value is " 2 % DV".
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
    QCOMPARE(program.shared.working.nutval[col::protein].toNumber(), -0.4);
    QCOMPARE(program.shared.working.nutval[col::cholesterol].toNumber(), -1.0);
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
    // At 0 g no line of either column may carry a share; each is blank or a bare dash.
    for (const QString &name : {u"Picture4"_s, u"Picture5"_s}) {
        const QStringList column = program.lines(window::yanalysis, name);
        QCOMPARE(column.size(), 39);
        for (int n = 1; n < 39; ++n)
            QVERIFY2(column[n].isEmpty() || column[n] == u" -"_s, qPrintable(column[n]));
    }
}

// The same rows as analysisOfAPortion_data; this slot reads only refset and shownColumn.
void TestAnalysisWindow::referenceValuesOfEachSet_data()
{
    analysisfixture::addReferenceSetRows();
}

void TestAnalysisWindow::referenceValuesOfEachSet()
{
    QFETCH(ReferenceSet, refset);
    QFETCH(QString, shownColumn);
    const QString fullShare = refset == ReferenceSet::DailyValues ? u" 100 % DV"_s : u" 100 % RDA"_s;
    // The reference values by the label of their line on the listing; 0: the set has none.
    struct Reference {
        const char16_t *label;
        int column;
        double dailyValue;
        double euRda;
    };
    // Every entry has a Daily Value and 14 of them an EU RDA, the counts checked at the end.
    const Reference references[] = {
        {u"protein", col::protein, 50, 0},           {u"fat", col::fat, 65, 0},
        {u"saturated", col::satfat, 20, 0},          {u"carbohydrate", col::carbohydrate, 300, 0},
        {u"dietary fibre", col::fibre, 25, 0},       {u"cholesterol", col::cholesterol, 300, 0},
        {u"calcium", col::calcium, 1000, 800},       {u"iron", col::iron, 18, 14},
        {u"magnesium", col::magnesium, 400, 300},    {u"potassium", col::potassium, 3500, 0},
        {u"sodium", col::sodium, 2400, 0},           {u"zinc", col::zinc, 15, 15},
        {u"manganese", col::manganese, 2, 0},        {u"selenium", col::selenium, 70, 0},
        {u"vitamin A", col::vitamina, 1500, 800},    {u"vitamin E", col::vitamine, 30, 10},
        {u"vitamin K", col::vitamink, 80, 0},        {u"vitamin B1", col::vitaminb1, 1.5, 1.4},
        {u"vitamin B2", col::vitaminb2, 1.7, 1.6},   {u"niacin", col::niacin, 20, 18},
        {u"pantothenate", col::pantothenate, 10, 6}, {u"vitamin B6", col::vitaminb6, 2, 2},
        {u"folate", col::folate, 400, 200},          {u"vitamin B12", col::vitaminb12, 6, 1},
        {u"vitamin C", col::vitaminc, 60, 60},
    };
    const auto valueIn = [refset](const Reference &r) {
        return refset == ReferenceSet::DailyValues ? r.dailyValue : r.euRda;
    };
    // 200 g of a food holding half of each value of the set in 100 g.
    fixture::Food food;
    food.number = 20;
    food.shelf = 28;
    // Calcium under the Daily Values traces as 1000 / 2 = 500 mg in 100 g, then 1000 mg in the 200
    // g portion, one full Daily Value. A reference of 0 gives the string "0", so a nutrient the
    // set lacks is present at 0 and must print no share.
    for (const Reference &r : references)
        food.nutrients[r.column] = QString::number(valueIn(r) / 2);
    Run program(refset, fixture::foodFile({food}));
    program.analyse(20, 200);

    const QStringList listing = program.lines(window::yanalysis, u"Picture2"_s);
    const QStringList percentages = program.lines(window::yanalysis, shownColumn);
    QCOMPARE(listing.size(), 39);
    QCOMPARE(percentages.size(), 39);
    int full = 0;
    for (int n = 1; n < 39; ++n) {
        // Amounts start at position 20 in lines such as "energy              40 kcal", so the
        // first 20 characters hold the label; a label not in the table, such as sugars, must have
        // a blank share.
        const QString label = listing[n].left(20).trimmed();
        const auto found = std::find_if(std::begin(references), std::end(references),
                                        [&](const Reference &r) { return label == QString::fromUtf16(r.label); });
        const bool hasValue = found != std::end(references) && valueIn(*found) > 0;
        QCOMPARE(percentages[n], hasValue ? fullShare : QString());
        // A bool adds as 0 or 1, counting the lines that showed a full share.
        full += hasValue;
    }
    QCOMPARE(full, refset == ReferenceSet::DailyValues ? 25 : 14);
}

QTEST_MAIN(TestAnalysisWindow)
#include "test_analysiswindow.moc"
