// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisdata.h"

#include "quenby/analysis/analysischarts.h"
#include "quenby/analysis/nutrientvalues.h"
#include "quenby/charts.h"

#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include <QTest>

#include <memory>
#include <numbers>

using namespace quenby;
using analysisfixture::derivedPortion;
using common::Primitive;
using Kind = Primitive::Kind;

namespace {

// Checks that drawEnergyCharts and drawReferenceBars put the expected primitives into a
// PictureBox's drawing list, in the expected order. The helpers filter that list by kind or by
// centre, and build expected boxes and legends. Arcs and circles that share a centre make up one
// pie, so each pie can be inspected apart from the other. Energy tests build a Shared record with
// derivedPortion, draw it, and examine the arcs around energyCentre and fatCentre. Reference-bar
// tests set pcref percentages directly, then check the bar primitives and the white separator
// lines drawn after them.
std::vector<Primitive> ofKind(const common::PictureBox &box, Kind kind)
{
    std::vector<Primitive> result;
    for (const Primitive &p : box.drawing())
        if (p.kind == kind)
            result.push_back(p);
    return result;
}

// Keeps arcs and circles whose point a equals the given centre, in drawing order, so the result
// holds one pie's sectors in the order they were drawn.
std::vector<Primitive> around(const std::vector<Primitive> &all, QPointF centre)
{
    std::vector<Primitive> result;
    for (const Primitive &p : all)
        if ((p.kind == Kind::Arc || p.kind == Kind::Circle) && p.a == centre)
            result.push_back(p);
    return result;
}

// Builds an expected primitive with only kind, corners and colour set; every other Primitive field
// keeps its default-constructed value.
Primitive box(Kind kind, QPointF a, QPointF b, const QColor &colour)
{
    Primitive p;
    p.kind = kind;
    p.a = a;
    p.b = b;
    p.color = colour;
    return p;
}

// A legend box: filled, then outlined in black.
std::vector<Primitive> legend(QPointF a, QPointF b, const QColor &colour)
{
    return {box(Kind::FilledBox, a, b, colour), box(Kind::BoxOutline, a, b, common::colour::black)};
}

// Keeps filled boxes and outlines in drawing order, so one comparison checks which boxes appear
// and the order in which they appear.
std::vector<Primitive> boxesOf(const common::PictureBox &picture)
{
    std::vector<Primitive> result;
    for (const Primitive &p : picture.drawing())
        if (p.kind == Kind::FilledBox || p.kind == Kind::BoxOutline)
            result.push_back(p);
    return result;
}

// Pies are found by exact match on these centres, so moving a pie in the drawing code breaks every
// test that uses around().
const QPointF energyCentre(330, 30);
const QPointF fatCentre(330, 75);

// Six primitives for the green, blue and red legend entries. Note the gap between the blue box,
// ending at y 28, and the red box, starting at y 48. Every energy chart is expected to begin with
// these.
std::vector<Primitive> energyLegend()
{
    std::vector<Primitive> boxes = legend({5, 12}, {15, 19}, common::colour::green);
    for (const auto &more :
         {legend({5, 21}, {15, 28}, common::colour::blue), legend({5, 48}, {15, 56}, common::colour::red)})
        boxes.insert(boxes.end(), more.begin(), more.end());
    return boxes;
}

// Magenta, yellow and cyan entries at x 150 to 158. The tests expect them only when a fat pie is
// drawn.
std::vector<Primitive> fatLegend()
{
    std::vector<Primitive> boxes = legend({150, 58}, {158, 65}, common::colour::magenta);
    for (const auto &more :
         {legend({150, 68}, {158, 75}, common::colour::yellow), legend({150, 78}, {158, 85}, common::colour::cyan)})
        boxes.insert(boxes.end(), more.begin(), more.end());
    return boxes;
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestAnalysisCharts : public QObject {
    Q_OBJECT

private slots:
    void aFoodWithEverything();
    void noEnergyDrawsNoPieForAFood();
    void noEnergyDrawsAnOutlineForAMeal();
    void energyWhollyFromFatIsOneRedDisc();
    void alcoholLeavesAWhiteSectorAndAnOpenBox();
    void withoutFattyAcidsThereIsNoFatPie();
    void aFatShareOfZeroDrawsAnEmptySector();
    void missingValuesDoNotStopTheDrawing();
    void referenceBars_data();
    void referenceBars();
    void barsStandLevelWithTheirRows();
};

void TestAnalysisCharts::aFoodWithEverything()
{
    // Going by the other tests, the first four arguments are protein, carbohydrate, fat and
    // alcohol, and the array holds the three fatty acids.
    const auto shared = derivedPortion(15, 30, 7.5, 6, {3, 2.25, 0.75});
    common::PictureBox picture;
    // Omitted and Outlined only make a difference when there is no energy; the zero-energy tests
    // show both cases.
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);

    // Legend boxes, the alcohol box, the energy pie, the fat legend boxes, the fat pie.
    std::vector<Primitive> expectedBoxes = energyLegend();
    // Alcohol's legend entry is an outline with no fill, and it sits between the energy legend and
    // the fat legend.
    expectedBoxes.push_back(box(Kind::BoxOutline, {5, 88}, {15, 96}, common::colour::black));
    const std::vector<Primitive> fat = fatLegend();
    expectedBoxes.insert(expectedBoxes.end(), fat.begin(), fat.end());
    QCOMPARE(boxesOf(picture), expectedBoxes);

    const auto &all = picture.drawing();
    const auto firstFatBox = std::find(all.begin(), all.end(), fat.front());
    const auto energyCircle = std::find_if(
        all.begin(), all.end(), [](const Primitive &p) { return p.kind == Kind::Circle && p.a == energyCentre; });
    // The energy pie's circle has to come before the first fat legend box, so the energy chart is
    // finished before the fat chart starts.
    QVERIFY(energyCircle < firstFatBox);
    // The drawing ends with the fat pie's circle, which is drawn after all of that pie's arcs.
    QCOMPARE(all.back().kind, Kind::Circle);
    QCOMPARE(all.back().a, fatCentre);

    // The energy pie: three sectors on 141 radii, protein from angle 0.
    const auto energyArcs = ofKind(picture, Kind::Arc);
    const auto energyPie = around(energyArcs, energyCentre);
    // Indices 0 to 2 below are the three sectors on the first radius, 1.0. The arcs therefore run
    // radius by radius, with protein, carbohydrate and fat in that order on each radius.
    QCOMPARE(int(energyPie.size()), 141 * 3);
    QCOMPARE(energyPie[0].color, common::colour::green);
    QCOMPARE(energyPie[0].startAngle, 0.0);
    QCOMPARE(energyPie[0].endAngle, shareAngle(shared->pcenprot.toNumber()));
    QCOMPARE(energyPie[1].color, common::colour::blue);
    // Sectors are chained: each one starts at the angle where the one before it ends.
    QCOMPARE(energyPie[1].startAngle, energyPie[0].endAngle);
    QCOMPARE(energyPie[2].color, common::colour::red);
    QCOMPARE(energyPie[2].radius, 1.0);

    // The fat pie: shares of the rescaled fatty acids on 57 radii.
    const auto fatPie = around(energyArcs, fatCentre);
    QCOMPARE(int(fatPie.size()), 57 * 3);
    QCOMPARE(fatPie[0].color, common::colour::magenta);
    // The acids 3, 2.25 and 0.75 add up to 6. Rescaled to 7.5 g of fat, saturated becomes 3 × 7.5
    // / 6 = 3.75 g, which is a 50 % share.
    QCOMPARE(fatPie[0].endAngle, shareAngle(100 * 3.75 / 7.5));
    QCOMPARE(fatPie[1].color, common::colour::yellow);
    QCOMPARE(fatPie[2].color, common::colour::cyan);
    // The end angle is built from floating-point shares, so it is compared with a tolerance rather
    // than exactly.
    QVERIFY(qAbs(fatPie[2].endAngle - 2 * std::numbers::pi) < 1e-12);
}

void TestAnalysisCharts::noEnergyDrawsNoPieForAFood()
{
    // With nothing at all, only the energy legend is drawn: no alcohol box, no fat legend and no
    // pie.
    const auto shared = derivedPortion(0, 0, 0, 0, {0, 0, 0});
    common::PictureBox picture;
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);
    QCOMPARE(boxesOf(picture), energyLegend());
    QVERIFY(ofKind(picture, Kind::Arc).empty());
    QVERIFY(ofKind(picture, Kind::Circle).empty());
}

void TestAnalysisCharts::noEnergyDrawsAnOutlineForAMeal()
{
    const auto shared = derivedPortion(0, 0, 0, 0, {0, 0, 0});
    common::PictureBox picture;
    // Outlined draws a single black circle of radius 15 in place of the empty energy pie, with no
    // arcs.
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Outlined);
    QCOMPARE(boxesOf(picture), energyLegend());
    QVERIFY(ofKind(picture, Kind::Arc).empty());
    const auto circles = ofKind(picture, Kind::Circle);
    QCOMPARE(int(circles.size()), 1);
    QCOMPARE(circles[0].a, energyCentre);
    QCOMPARE(circles[0].radius, 15.0);
    QCOMPARE(circles[0].color, common::colour::black);
}

void TestAnalysisCharts::energyWhollyFromFatIsOneRedDisc()
{
    const auto shared = derivedPortion(0, 0, 10, 0, {0, 0, 0});
    common::PictureBox picture;
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);
    const auto arcs = around(ofKind(picture, Kind::Arc), energyCentre);
    // There are only 141 arcs, so the zero protein and carbohydrate sectors are skipped in the
    // energy pie. The fat pie behaves differently: there, a zero share still gets its arcs.
    QCOMPARE(int(arcs.size()), 141);
    for (const Primitive &arc : arcs) {
        QCOMPARE(arc.color, common::colour::red);
        QCOMPARE(arc.startAngle, 0.0);
        QCOMPARE(arc.endAngle, 2 * std::numbers::pi);
    }
}

void TestAnalysisCharts::alcoholLeavesAWhiteSectorAndAnOpenBox()
{
    // 37 kJ from fat and 29 from alcohol: the red sector ends at 56 % of the turn.
    const auto shared = derivedPortion(0, 0, 1, 1, {0, 0, 0});
    common::PictureBox picture;
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);
    const auto arcs = around(ofKind(picture, Kind::Arc), energyCentre);
    QCOMPARE(int(arcs.size()), 141);
    // Alcohol counts in the total but has no sector, so the red sector stops short of the full
    // turn and the rest of the pie stays white.
    QVERIFY(qAbs(arcs[0].endAngle - shareAngle(100 * 37.0 / 66)) < 1e-12);
    const auto outlines = ofKind(picture, Kind::BoxOutline);
    // The last outline drawn is the alcohol entry, at the same place as in the full chart.
    QCOMPARE(outlines.back(), box(Kind::BoxOutline, {5, 88}, {15, 96}, common::colour::black));
    // The alcohol box is not filled.
    for (const Primitive &filled : ofKind(picture, Kind::FilledBox))
        QVERIFY(filled.a != QPointF(5, 88));
}

void TestAnalysisCharts::withoutFattyAcidsThereIsNoFatPie()
{
    // Fatty acids that are all missing (-1) or all zero give no fat legend and no fat arcs; the
    // only circle left is the energy pie's.
    for (const std::array<double, 3> &acids : {std::array<double, 3> {-1, -1, -1}, std::array<double, 3> {0, 0, 0}}) {
        const auto shared = derivedPortion(5, 5, 5, 0, acids);
        common::PictureBox picture;
        drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);
        QCOMPARE(boxesOf(picture), energyLegend());
        QVERIFY(around(ofKind(picture, Kind::Arc), fatCentre).empty());
        QCOMPARE(int(ofKind(picture, Kind::Circle).size()), 1);
    }
    // Fatty acids rescaled to a fat of 0 give shares of 0: nothing to divide.
    const auto noFat = derivedPortion(5, 5, 0, 0, {1, 1, 1});
    common::PictureBox picture;
    // Outlined is used here to show that the fat pie is still left out when the energy pie is
    // present.
    drawEnergyCharts(picture, *noFat, EmptyEnergyPie::Outlined);
    QVERIFY(around(ofKind(picture, Kind::Arc), fatCentre).empty());
}

void TestAnalysisCharts::aFatShareOfZeroDrawsAnEmptySector()
{
    // Acids 1, 1 and 0 rescaled to 4 g of fat give 2, 2 and 0 g, that is 50 %, 50 % and 0 %. That
    // is why sector 1 already ends at the full turn.
    const auto shared = derivedPortion(0, 0, 4, 0, {1, 1, 0});
    common::PictureBox picture;
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);
    const auto arcs = around(ofKind(picture, Kind::Arc), fatCentre);
    QCOMPARE(int(arcs.size()), 57 * 3);
    // Not skipped, but its start and end are one: the picture paints nothing for it.
    QCOMPARE(arcs[2].startAngle, arcs[2].endAngle);
    QCOMPARE(arcs[1].endAngle, 2 * std::numbers::pi);
}

void TestAnalysisCharts::missingValuesDoNotStopTheDrawing()
{
    // A missing protein makes its share negative and carbohydrate's above 100 %.
    const auto shared = derivedPortion(-1, 10, 0, 0, {2, -1, 1});
    common::PictureBox picture;
    drawEnergyCharts(picture, *shared, EmptyEnergyPie::Omitted);
    const auto arcs = around(ofKind(picture, Kind::Arc), energyCentre);
    // The negative sector is skipped; carbohydrate starts where it would have ended.
    QCOMPARE(int(arcs.size()), 141);
    QCOMPARE(arcs[0].color, common::colour::blue);
    // Carbohydrate starts at protein's negative end angle, which sets the sector's start before
    // angle 0.
    QCOMPARE(arcs[0].startAngle, shareAngle(shared->pcenprot.toNumber()));
    QVERIFY(arcs[0].startAngle < 0);
    QVERIFY(qAbs(arcs[0].endAngle - 2 * std::numbers::pi) < 1e-12);
    // Rendering the recorded primitives makes the negative angle go through real painting; the
    // test passes as long as this call returns.
    picture.grab();
}

void TestAnalysisCharts::referenceBars_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<std::vector<Primitive>>("bar");
    const QColor red = common::colour::red;
    const auto line = [&](QPointF a, QPointF b) {
        Primitive p;
        p.kind = Kind::Line;
        p.a = a;
        p.b = b;
        p.color = red;
        return p;
    };
    // A silver background 70 points wide, from x 170 to 240, lying between y 0.5 and 9.0 in the
    // first band.
    const Primitive grey = box(Kind::FilledBox, {170, 0.5}, {240, 9.0}, common::colour::silver);
    // A bar of 0 % is drawn as a single red line at the left edge, x 170.
    QTest::newRow("0 %") << 0.0 << std::vector<Primitive> {grey, line({170, 0.5}, {170, 9.0})};
    // The red fill ends at 170 + 70 × 0.5 = 205.
    QTest::newRow("50 %") << 50.0
                          << std::vector<Primitive> {grey,
                                                     box(Kind::FilledBox, {170, 0.5}, {205, 9.0}, common::colour::red)};
    std::vector<Primitive> full {grey, box(Kind::FilledBox, {170, 0.5}, {240, 9.0}, common::colour::red)};
    // At 100 % and above, seven lines at x 241 to 247 follow the full bar, each shorter by 0.5 at
    // both ends. For example, j = 7 gives a line from y 4.0 to 5.5, so together they form a
    // narrowing tip.
    for (int j = 1; j <= 7; ++j)
        full.push_back(line({240.0 + j, 0.5 + 0.5 * j}, {240.0 + j, 9.0 - 0.5 * j}));
    QTest::newRow("100 %") << 100.0 << full;
    // 1500 % draws exactly what 100 % draws, so the bar length is capped at the full width.
    QTest::newRow("1500 %") << 1500.0 << full;
    // A percentage of -1 draws nothing in its row, not even the silver background.
    QTest::newRow("not computable") << -1.0 << std::vector<Primitive> {};
}

void TestAnalysisCharts::referenceBars()
{
    QFETCH(double, percent);
    QFETCH(std::vector<Primitive>, bar);
    Shared shared;
    // All twelve bar columns are marked -1, so only vitamin A's row adds bar primitives ahead of
    // the separators.
    for (int column : {col::vitamina, col::vitamind, col::vitamine, col::vitaminb1, col::vitaminb2, col::niacin,
                       col::vitaminb6, col::folate, col::vitaminc, col::calcium, col::iron, col::iodine})
        shared.pcref[std::size_t(column)] = -1;
    shared.pcref[col::vitamina] = percent;
    common::PictureBox picture;
    drawReferenceBars(picture, shared);
    const std::vector<Primitive> &all = picture.drawing();
    // There are fifteen separators after the bar, for k from 0 to 14; they are checked one by one
    // below.
    QCOMPARE(int(all.size()), int(bar.size()) + 15);
    QCOMPARE(std::vector<Primitive>(all.begin(), all.begin() + std::ptrdiff_t(bar.size())), bar);
    // Then the white lines between the bands, at every 9.6 points from the top.
    for (int k = 0; k <= 14; ++k) {
        const Primitive &separator = all[bar.size() + std::size_t(k)];
        QCOMPARE(separator.kind, Kind::Line);
        QCOMPARE(separator.color, common::colour::white);
        QCOMPARE(separator.a, QPointF(170, 9.6 * k));
        QCOMPARE(separator.b, QPointF(240, 9.6 * k));
    }
}

// Each bar's top lies at 0.5 + 9.6 × row index. Vitamin A is at index 0, giving 0.5, and index 11
// gives 106.1. The skipped indices 1 and 10 account for the gaps.
void TestAnalysisCharts::barsStandLevelWithTheirRows()
{
    Shared shared;
    for (const ReferenceColumn &r : referenceColumns())
        shared.pcref[std::size_t(r.column)] = 50;
    common::PictureBox picture;
    drawReferenceBars(picture, shared);
    std::vector<double> tops;
    for (const Primitive &p : ofKind(picture, Kind::FilledBox))
        if (p.color == common::colour::silver)
            tops.push_back(p.a.y());
    // No bar for carotene (row 2) nor sodium (row 11), though sodium has a percentage.
    const std::vector<double> expected {0.5, 19.7, 29.3, 38.9, 48.5, 58.1, 67.7, 77.3, 86.9, 106.1, 115.7, 125.3};
    QCOMPARE(tops.size(), expected.size());
    for (std::size_t i = 0; i < tops.size(); ++i)
        QVERIFY2(qAbs(tops[i] - expected[i]) < 1e-9, qPrintable(QString::number(tops[i])));
}

QTEST_MAIN(TestAnalysisCharts)
#include "test_analysischarts.moc"
