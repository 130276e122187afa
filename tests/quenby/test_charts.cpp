// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/charts.h"

#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include <QTest>

#include <numbers>

using namespace quenby;
using common::Primitive;

namespace {

// Keeps the primitives of one kind in the order they were drawn, so the tests can index them, for
// example arcs[0] as the first arc painted.
std::vector<Primitive> ofKind(const common::PictureBox &box, Primitive::Kind kind)
{
    std::vector<Primitive> result;
    for (const Primitive &p : box.drawing())
        if (p.kind == kind)
            result.push_back(p);
    return result;
}

} // namespace

class TestCharts : public QObject {
    Q_OBJECT

private slots:
    void shareAngleMakesAHundredPercentAFullTurn();
    void pieRadiiFromOneByStep_data();
    void pieRadiiFromOneByStep();
    void sectorsFollowOneAnotherAndEmptyOnesAreSkipped();
    void pieWithEndLinesAndOutlinedSectors();
    void legendBoxIsFilledThenOutlined();
    void percentageBars_data();
    void percentageBars();
    void separatorsBetweenTheBands();
};

void TestCharts::shareAngleMakesAHundredPercentAFullTurn()
{
    // shareAngle turns a percentage into radians of a full turn: 100 gives 2π, 25 gives π/2 and 0
    // gives 0.
    QCOMPARE(shareAngle(100), 2 * std::numbers::pi);
    QCOMPARE(shareAngle(25), std::numbers::pi / 2);
    QCOMPARE(shareAngle(0), 0.0);
}

void TestCharts::pieRadiiFromOneByStep_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("radii");
    // The pie is painted as arcs from radius 1 up by the step while the radius does not exceed the
    // limit. A radius of 15 with a step of 0.1 gives (15 − 1) / 0.1 + 1 = 141 arcs, and a step of
    // 0.25 gives 57. A radius of 600 with a step of 5 gives 1, 6, …, 596, which is 120 arcs,
    // because 601 would overshoot.
    QTest::newRow("energy pie") << 15.0 << 0.1 << 141;
    QTest::newRow("fat pie") << 15.0 << 0.25 << 57;
    QTest::newRow("diary pie") << 600.0 << 5.0 << 120;
}

void TestCharts::pieRadiiFromOneByStep()
{
    QFETCH(double, radius);
    QFETCH(double, step);
    QFETCH(int, radii);
    common::PictureBox box;
    // A single 100 % sector draws one arc per radius, so the arc count equals the number of radii.
    drawPie(box, {330, 30}, radius, step, {{shareAngle(100), common::colour::red}});
    const auto arcs = ofKind(box, Primitive::Kind::Arc);
    QCOMPARE(int(arcs.size()), radii);
    QCOMPARE(arcs.front().radius, 1.0);
    // The last radius lies within one step below the limit; the outline circle alone is drawn at
    // the full radius.
    QVERIFY(arcs.back().radius <= radius && arcs.back().radius > radius - step);
    // The black outline circle comes last.
    QCOMPARE(box.drawing().back().kind, Primitive::Kind::Circle);
    QCOMPARE(box.drawing().back().radius, radius);
    QCOMPARE(box.drawing().back().color, QColor(0, 0, 0));
}

void TestCharts::sectorsFollowOneAnotherAndEmptyOnesAreSkipped()
{
    common::PictureBox box;
    const QColor green = common::colour::green;
    const QColor blue = common::colour::blue;
    const QColor red = common::colour::red;
    // protein 20 %, carbohydrate 0 %, fat 50 %: the rest stays white (alcohol).
    drawPie(box, {330, 30}, 15, 5, {{shareAngle(20), green}, {shareAngle(0), blue}, {shareAngle(50), red}});
    const auto arcs = ofKind(box, Primitive::Kind::Arc);
    QCOMPARE(arcs.size(), std::size_t(6)); // radii 1, 6, 11; two sectors each
    QCOMPARE(arcs[0].color, green);
    QCOMPARE(arcs[0].startAngle, 0.0);
    QCOMPARE(arcs[0].endAngle, shareAngle(20));
    QCOMPARE(arcs[1].color, red);
    QCOMPARE(arcs[1].startAngle, shareAngle(20));
    QCOMPARE(arcs[1].endAngle, shareAngle(20) + shareAngle(50));
    QCOMPARE(arcs[2].radius, 6.0);

    common::PictureBox fatPie;
    PieStyle all;
    all.skipEmptySectors = false;
    // A step of 15 leaves only radius 1. With skipEmptySectors turned off, the 0 % sector still
    // draws its arc, which gives 2 arcs.
    drawPie(fatPie, {330, 75}, 15, 15,
            {{shareAngle(0), common::colour::magenta}, {shareAngle(100), common::colour::yellow}}, all);
    QCOMPARE(ofKind(fatPie, Primitive::Kind::Arc).size(), std::size_t(2));
}

void TestCharts::pieWithEndLinesAndOutlinedSectors()
{
    common::PictureBox box;
    PieStyle diary;
    diary.endLines = true;
    diary.outlineSectors = true;
    const double quarter = std::numbers::pi / 2;
    // A step equal to the radius leaves only radius 1 for the fill, and the outlines are then
    // drawn again at the full radius of 600, which accounts for the four arcs.
    drawPie(box, {800, 800}, 600, 600, {{quarter, common::colour::white}, {quarter, common::colour::cyan}}, diary);
    const auto lines = ofKind(box, Primitive::Kind::Line);
    // Radius 1: the first sector has only its end line, the second both; the same again in
    // black for the outlines at radius 600.
    QCOMPARE(lines.size(), std::size_t(6));
    QCOMPARE(lines[0].a, QPointF(800, 800));
    QCOMPARE(lines[0].b.x(), 800.0);
    QCOMPARE(lines[0].b.y(), 799.0); // a quarter turn from the right: straight up, y down
    // The fourth line is the first of the black outline lines at radius 600.
    QCOMPARE(lines[3].color, QColor(0, 0, 0));
    const auto arcs = ofKind(box, Primitive::Kind::Arc);
    QCOMPARE(arcs.size(), std::size_t(4));
    QCOMPARE(arcs[2].radius, 600.0);
    QCOMPARE(arcs[2].color, QColor(0, 0, 0));
}

void TestCharts::legendBoxIsFilledThenOutlined()
{
    common::PictureBox box;
    // The fill comes first so that the black outline, drawn over the same two corners, stays
    // visible on top.
    drawLegendBox(box, {5, 12}, {15, 19}, common::colour::green);
    const auto &d = box.drawing();
    QCOMPARE(d.size(), std::size_t(2));
    QCOMPARE(d[0].kind, Primitive::Kind::FilledBox);
    QCOMPARE(d[0].color, QColor(0, 255, 0));
    QCOMPARE(d[1].kind, Primitive::Kind::BoxOutline);
    QCOMPARE(d[1].color, QColor(0, 0, 0));
    QCOMPARE(d[1].a, QPointF(5, 12));
    QCOMPARE(d[1].b, QPointF(15, 19));
}

void TestCharts::percentageBars_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("redEnd"); // x where the red bar ends; 0 when none
    // The grey band runs from x 170 to 240, 70 points wide. The red bar ends at 170 + 70 × percent
    // / 100, so 50 % ends at 205. From 100 % on, the bar is capped at 240 and an arrow head of 7
    // lines is added. At 0 % there is a single red line at 170, and a negative value draws
    // nothing.
    QTest::newRow("zero: grey band and a red line at 170") << 0.0 << 1 << 1 << 0.0;
    QTest::newRow("half: 35 points of red") << 50.0 << 2 << 0 << 205.0;
    QTest::newRow("a hundred: full band and the arrow head") << 100.0 << 2 << 7 << 240.0;
    QTest::newRow("beyond a hundred: the same") << 250.0 << 2 << 7 << 240.0;
    QTest::newRow("not computable: nothing") << -1.0 << 0 << 0 << 0.0;
}

void TestCharts::percentageBars()
{
    QFETCH(double, percent);
    QFETCH(int, boxes);
    QFETCH(int, lines);
    QFETCH(double, redEnd);
    common::PictureBox box;
    // The bar's top is at y 19.7 and it is 8.5 high. The arrow head's first line starts at x 241
    // just below the top, and its last starts at x 247 and ends 3.5 above the bottom.
    drawPercentageBar(box, 19.7, percent);
    const auto filled = ofKind(box, Primitive::Kind::FilledBox);
    const auto drawnLines = ofKind(box, Primitive::Kind::Line);
    QCOMPARE(int(filled.size()), boxes);
    QCOMPARE(int(drawnLines.size()), lines);
    if (boxes > 0) {
        QCOMPARE(filled[0].color, QColor(192, 192, 192));
        QCOMPARE(filled[0].a, QPointF(170, 19.7));
        QCOMPARE(filled[0].b, QPointF(240, 19.7 + 8.5));
    }
    if (redEnd > 0) {
        QCOMPARE(filled[1].color, QColor(255, 0, 0));
        QCOMPARE(filled[1].b.x(), redEnd);
    }
    if (lines == 7) {
        QCOMPARE(drawnLines.front().a, QPointF(241, 19.7 + 0.5));
        QCOMPARE(drawnLines.back().a.x(), 247.0);
        QCOMPARE(drawnLines.back().b.y(), 19.7 + 8.5 - 3.5);
    }
    if (percent == 0)
        QCOMPARE(drawnLines.front().a, QPointF(170, 19.7));
}

void TestCharts::separatorsBetweenTheBands()
{
    common::PictureBox box;
    // There are 15 white separator lines starting at x 170; line k lies at y 9.6 × k, so the last
    // one is at 134.4.
    drawBarSeparators(box);
    const auto lines = ofKind(box, Primitive::Kind::Line);
    QCOMPARE(lines.size(), std::size_t(15));
    QCOMPARE(lines[14].a, QPointF(170, 9.6 * 14));
    QCOMPARE(lines[14].color, QColor(255, 255, 255));
}

QTEST_MAIN(TestCharts)
#include "test_charts.moc"
