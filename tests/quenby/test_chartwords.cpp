// SPDX-License-Identifier: GPL-3.0-or-later
// Each chart tells a screen reader its values in words, as its description.
#include "analysis/analysisdata.h"
#include "protein/aminoacidtable.h"

#include "quenby/analysis/analysischarts.h"
#include "quenby/analysis/nutrientvalues.h"
#include "quenby/energy/diarypie.h"
#include "quenby/energy/weightgraph.h"
#include "quenby/protein/aminoacidchart.h"
#include "quenby/protein/aminoacidscore.h"
#include "quenby/protein/nitrogenchart.h"

#include "common/ui/picturebox.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

#include <array>
#include <memory>

using namespace quenby;
using analysisfixture::derivedPortion;
using namespace Qt::StringLiterals;

using Grams = std::array<double, 4>;
using Acids = std::array<double, 3>;

namespace {

// What a screen reader hears as the chart's description.
QString describedBy(common::PictureBox &picture)
{
    // The description is read through the accessibility interface, so the test checks what
    // assistive technology receives, not only what the picture box stores.
    return QAccessible::queryAccessibleInterface(&picture)->text(QAccessible::Description);
}

} // namespace

class TestChartWords : public QObject {
    Q_OBJECT

private slots:
    void energyAndFatPies_data();
    void energyAndFatPies();
    void referenceBars();
    void diaryPie();
    void weightGraphWeekByWeek();
    void nitrogenBalanceDayByDay();
    void aminoAcidBars();
};

void TestChartWords::energyAndFatPies_data()
{
    QTest::addColumn<Grams>("grams");
    QTest::addColumn<Acids>("acids");
    QTest::addColumn<QString>("words");
    // 255 kJ of protein, 480 of carbohydrate, 277.5 of fat and 174 of alcohol.
    QTest::newRow("a food with everything")
        << Grams {15, 30, 7.5, 6} << Acids {3, 2.25, 0.75}
        << u"energy from protein 21.5 %, carbohydrate 40.5 %, fat 23.4 %, alcohol 14.7 %; fatty acids: saturated "
           "50.0 %, mono-unsaturated 37.5 %, polyunsaturated 12.5 %"_s;
    // Unknown acids (−1) drop the fatty acid clause. Zero alcohol is left out here, while zero
    // protein and zero carbohydrate are still written as 0.0 %.
    QTest::newRow("energy wholly from fat, its acids unknown")
        << Grams {0, 0, 10, 0} << Acids {-1, -1, -1} << u"energy from protein 0.0 %, carbohydrate 0.0 %, fat 100.0 %"_s;
    // With no energy and EmptyEnergyPie::Omitted, nothing is drawn and the description is empty.
    QTest::newRow("no energy, so no pie") << Grams {0, 0, 0, 0} << Acids {0, 0, 0} << QString();
}

void TestChartWords::energyAndFatPies()
{
    QFETCH(Grams, grams);
    QFETCH(Acids, acids);
    QFETCH(QString, words);
    const auto shared = derivedPortion(grams[0], grams[1], grams[2], grams[3], acids);
    common::PictureBox picture;
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);
    QCOMPARE(describedBy(picture), words);
}

void TestChartWords::referenceBars()
{
    Shared shared;
    shared.refunit = u" % RDA"_s;
    // Every listed nutrient starts at −1, meaning it cannot be worked out. Only the three set
    // below are described: a value of 0 is still written, and 1500 is written as it is even though
    // it lies beyond 100.
    for (int column : {col::vitamina, col::vitamind, col::vitamine, col::vitaminb1, col::vitaminb2, col::niacin,
                       col::vitaminb6, col::folate, col::vitaminc, col::calcium, col::iron, col::iodine})
        shared.pcref[std::size_t(column)] = -1;
    shared.pcref[col::vitamina] = 50;
    shared.pcref[col::vitaminc] = 1500;
    shared.pcref[col::iron] = 0;
    common::PictureBox picture;
    drawReferenceBars(picture, shared);
    // A percentage that cannot be worked out has no bar and no words.
    QCOMPARE(describedBy(picture), u"vitamin A 50 % RDA, vitamin C 1500 % RDA, iron 0 % RDA"_s);
}

void TestChartWords::diaryPie()
{
    ActivityDiary diary;
    // Only the entries with time are described, in order, as hours and minutes; an entry of 0 h 30
    // min still counts.
    diary.acthours[1] = 15;
    diary.actmins[1] = 30;
    diary.acthours[2] = 8;
    diary.acthours[7] = 0;
    diary.actmins[7] = 30;
    common::PictureBox picture;
    drawDiaryPie(picture, diary);
    QCOMPARE(describedBy(picture), u"the day: Rest 15 h 30 min, Light work 8 h 0 min, Vigorous exercise 0 h 30 min"_s);
}

void TestChartWords::weightGraphWeekByWeek()
{
    WeightSimulation simulation(PersonKind::man, 25, 172, 67.0, 7102, 1.2);
    common::PictureBox picture;
    drawWeightGrid(picture);
    // The grid alone adds no words; each week drawn appends its number and its weight to one
    // decimal.
    QCOMPARE(picture.description(), QString());
    QStringList weeks;
    for (int n = 1; n <= 2; ++n) {
        const WeightSimulation::Week week = simulation.runWeek(n, 0.5).value();
        drawWeek(picture, n, week);
        weeks << u"%1 %2 kg"_s.arg(n).arg(week.weight, 0, 'f', 1);
    }
    QCOMPARE(describedBy(picture), u"weight at the end of week "_s + weeks.join(u", week "_s));
    QVERIFY(picture.description().startsWith(u"weight at the end of week 1 66."));
    // A new experiment starts on an empty graph.
    picture.clear();
    drawWeightGrid(picture);
    QCOMPARE(picture.description(), QString());
}

void TestChartWords::nitrogenBalanceDayByDay()
{
    common::PictureBox picture;
    // A growing child's band, then two days of week 1 and the first of week 2.
    nitrogenchart::drawFrame(picture, 40 * 0.2 * 1000 / 87.5, 329);
    nitrogenchart::drawDay(picture, 1, 1, 12, 329);
    nitrogenchart::drawDay(picture, 1, 2, -3, 329);
    nitrogenchart::drawDay(picture, 2, 1, 5, 329);
    QCOMPARE(describedBy(picture),
             u"white band: the positive balance of growth, up to 91 mmol N /day; "
             "daily N balance of week 1 (mmol N /day): 12, -3; "
             "daily N balance of week 2 (mmol N /day): 5"_s);
    // An adult has no band.
    picture.clear();
    // A band of 0 adds no band clause, so only the days are described.
    nitrogenchart::drawFrame(picture, 0, 329);
    nitrogenchart::drawDay(picture, 1, 1, 0, 329);
    QCOMPARE(describedBy(picture), u"daily N balance of week 1 (mmol N /day): 0"_s);
}

void TestChartWords::aminoAcidBars()
{
    Shared shared;
    aminoacidtable::Record food = aminoacidtable::foodOne();
    // The ratios are listed in the chart's order with two decimals; index 4 is the fifth amino
    // acid, Phe+Tyr, which reads 1.50 here.
    food.aminoAcids[4] = 15; // Phe+Tyr: 1.5 of the requirement
    aminoacidtable::prepare(shared, {{1, food}});
    aminoacids::chooseFood(shared, 1, 1);
    common::PictureBox picture;
    aminoacids::drawChart(picture, shared, 1, QColor(255, 0, 0));
    QCOMPARE(describedBy(picture),
             u"each amino acid as a ratio of the requirement: Isoleucine 0.50, Leucine 0.50, "
             "Lysine 1.50, Met+Cys 0.50, Phe+Tyr 1.50, Threonine 1.00, Tryptophan 1.00, "
             "Valine 1.00, Histidine 1.00"_s);
}

QTEST_MAIN(TestChartWords)
#include "test_chartwords.moc"
