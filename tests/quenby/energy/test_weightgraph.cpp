// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/energy/weightgraph.h"

#include "common/ui/picturebox.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
using common::Primitive;

class TestWeightGraph : public QObject {
    Q_OBJECT

private slots:
    void aWeekIsItsDaysInRed();
    void theGrid();
};

void TestWeightGraph::aWeekIsItsDaysInRed()
{
    // Weeks 1 to 9 are run in turn and only the ninth is kept; value() takes the result of each
    // runWeek call.
    WeightSimulation simulation(PersonKind::man, 25, 172, 67.0, 7102, 1.2);
    WeightSimulation::Week week;
    for (int n = 1; n <= 9; ++n)
        week = simulation.runWeek(n, 1.2).value();

    common::PictureBox picture;
    // drawWeek adds seven red filled boxes, box i spanning day i from its from point to its to
    // point, and nothing else.
    drawWeek(picture, 9, week);
    QCOMPARE(picture.drawing().size(), std::size_t(7));
    for (std::size_t i = 0; i < 7; ++i) {
        const Primitive &box = picture.drawing()[i];
        QCOMPARE(box.kind, Primitive::Kind::FilledBox);
        QCOMPARE(box.color, QColor(255, 0, 0));
        QCOMPARE(box.a, week.days[i].from);
        QCOMPARE(box.b, week.days[i].to);
    }
}

void TestWeightGraph::theGrid()
{
    common::PictureBox picture;
    drawWeightGrid(picture);
    const std::vector<Primitive> &lines = picture.drawing();
    // Eleven vertical and then thirteen horizontal grey lines; the first and last of each set are
    // checked: the verticals run from y 100 to 2500 at x 490 and 5390, the horizontals run from x
    // 490 to 5390 at y 100 and 2500.
    QCOMPARE(lines.size(), std::size_t(11 + 13));
    for (const Primitive &line : lines) {
        QCOMPARE(line.kind, Primitive::Kind::Line);
        QCOMPARE(line.color, QColor(150, 150, 150));
    }
    QCOMPARE(lines[0].a, QPointF(490, 100));
    QCOMPARE(lines[0].b, QPointF(490, 2500));
    QCOMPARE(lines[10].a, QPointF(5390, 100));
    QCOMPARE(lines[10].b, QPointF(5390, 2500));
    QCOMPARE(lines[11].a, QPointF(490, 100));
    QCOMPARE(lines[11].b, QPointF(5390, 100));
    QCOMPARE(lines[23].a, QPointF(490, 2500));
    QCOMPARE(lines[23].b, QPointF(5390, 2500));
}

QTEST_MAIN(TestWeightGraph)
#include "test_weightgraph.moc"
