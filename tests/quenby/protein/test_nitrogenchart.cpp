// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/protein/nitrogenbalance.h"
#include "quenby/protein/nitrogenchart.h"
#include "quenby/shared.h"

#include "common/ui/picturebox.h"

#include "../../common/drawnshapes.h"

#include <QTest>

#include <cmath>

using namespace quenby;
using namespace Qt::StringLiterals;
namespace nb = quenby::nitrogenbalance;

class TestNitrogenChart : public QObject {
    Q_OBJECT

private slots:
    void aWeightOfNothingDrawsAFiniteChart();
    void theChartFrameAndBars();
};

void TestNitrogenChart::aWeightOfNothingDrawsAFiniteChart()
{
    Shared shared;
    shared.person.persontype = PersonKind::girl;
    shared.person.age = 5;
    shared.person.weight = 0;
    nb::startExperiment(shared.person, shared.experiment, shared.nitrogen);
    shared.nitrogen.proteinintake = 20;
    const int balance = nb::simulateDay(shared.person.weight, shared.experiment, shared.nitrogen, 1, 0.5);
    // With a cap of 0 every bar, even one for -300, must collapse onto the zero line instead of
    // dividing by the cap.
    QCOMPARE(nitrogenchart::barTop(balance, shared.nitrogen.balancecap), nitrogenchart::zeroLine);
    QCOMPARE(nitrogenchart::barTop(-300, 0), nitrogenchart::zeroLine);

    common::PictureBox picture;
    nitrogenchart::drawFrame(picture, shared.nitrogen.growthallowance, shared.nitrogen.balancecap);
    // The frame drawn for a cap of 0 must still have finite y coordinates, with no infinity or
    // NaN.
    for (const common::Primitive &p : fixture::shapes(picture))
        QVERIFY(std::isfinite(p.a.y()) && std::isfinite(p.b.y()));
}

void TestNitrogenChart::theChartFrameAndBars()
{
    using Kind = common::Primitive::Kind;
    common::PictureBox picture;
    // A boy of 12 at 40 kg: the band reaches 1434 - 1430 x 91.4 / (1.1 x 329).
    nitrogenchart::drawFrame(picture, 40 * 0.2 * 1000 / 87.5, 329);
    std::vector<common::Primitive> shapes = fixture::shapes(picture);
    // The frame is the zero line, the white growth band, then eleven vertical grid lines.
    QCOMPARE(shapes.size(), std::size_t(2 + 11));
    QCOMPARE(shapes[0].kind, Kind::Line);
    // The zero line sits at y 1434 from x 100 to 5700, which is 100 + 10 x 560.
    QCOMPARE(shapes[0].a, QPointF(100, 1434));
    QCOMPARE(shapes[0].b, QPointF(5700, 1434));
    QCOMPARE(shapes[1].kind, Kind::FilledBox);
    QCOMPARE(shapes[1].color, QColor(Qt::white));
    QCOMPARE(shapes[1].a, QPointF(100, 1434));
    // The band's height scales by 1430 over 1.1 times the cap: 1430 x 91.4 / 361.9 is about 361,
    // so its top is near y 1073.
    QVERIFY(qFuzzyCompare(shapes[1].b.y(), 1434 - 1430 * (40 * 0.2 * 1000 / 87.5) / (1.1 * 329)));
    for (int i = 0; i <= 10; ++i) {
        const common::Primitive &line = shapes[std::size_t(2 + i)];
        // Grid lines are 560 apart, from x 100 to 5700, each from y 9 to 2850.
        QCOMPARE(line.a, QPointF(100 + 560 * i, 9));
        QCOMPARE(line.b, QPointF(100 + 560 * i, 2850));
    }

    picture.clear();
    nitrogenchart::drawDay(picture, 3, 2, -300, 551);
    shapes = fixture::shapes(picture);
    QCOMPARE(shapes.size(), std::size_t(2));
    QCOMPARE(shapes[0].kind, Kind::FilledBox);
    QCOMPARE(shapes[0].color, QColor(255, 0, 0));
    QCOMPARE(shapes[1].kind, Kind::BoxOutline);
    QCOMPARE(shapes[1].color, QColor(0, 0, 0));
    // The fourth argument to drawDay is 2, which picks the third column, and the bar starts 80 in
    // from that column's grid line.
    const double x = 100 + 560 * 2 + 80;
    for (const common::Primitive &bar : shapes) {
        QCOMPARE(bar.a, QPointF(x, 1434));
        QCOMPARE(bar.b.x(), x + 80);
        // A negative balance draws below the zero line: 1430 x 300 / 606.1 is about 708, so the
        // bar reaches y 2142.
        QVERIFY(qFuzzyCompare(bar.b.y(), 1434 + 1430 * 300 / (1.1 * 551)));
    }
}

QTEST_MAIN(TestNitrogenChart)
#include "test_nitrogenchart.moc"
