// SPDX-License-Identifier: GPL-3.0-or-later
#include "aminoacidtable.h"

#include "quenby/protein/aminoacidchart.h"
#include "quenby/protein/aminoacidscore.h"

#include "common/ui/picturebox.h"

#include "../../common/drawnshapes.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
namespace aa = quenby::aminoacids;
using aminoacidtable::Record;

using aminoacidtable::prepare;
using aminoacidtable::ratioOf;

class TestAminoAcidChart : public QObject {
    Q_OBJECT

private slots:
    void theChart();
};

void TestAminoAcidChart::theChart()
{
    using Kind = common::Primitive::Kind;
    Shared shared;
    Record food = aminoacidtable::foodOne();
    // Phe+Tyr goes from 20 to 15, a ratio of 1.5 against the requirement of 10.
    food.aminoAcids[4] = 15; // Phe+Tyr: 1.5 of the requirement
    prepare(shared, {{1, food}});
    // chooseFood fills scoretable row 1, which drawChart reads.
    aa::chooseFood(shared, 1, 1);
    common::PictureBox picture;
    // Text left in the picture must be gone: after drawChart, lines() holds only the nine names.
    picture.line(u"left from before");
    aa::drawChart(picture, shared, 1, QColor(255, 0, 0));
    // Met+Cys and Phe+Tyr are shortened to M+C and P+T.
    QCOMPARE(picture.lines(),
             (QStringList {u"Isoleucine"_s, u"Leucine"_s, u"Lysine"_s, u"M+C"_s, u"P+T"_s, u"Threonine"_s,
                           u"Tryptophan"_s, u"Valine"_s, u"Histidine"_s}));
    const std::vector<common::Primitive> shapes = fixture::shapes(picture);
    // First nine black rows, then for each amino acid a bar in the given colour followed by a
    // black outline of the same size.
    QCOMPARE(shapes.size(), std::size_t(9 + 18));
    for (int k = 1; k <= 9; ++k) {
        const common::Primitive &row = shapes[std::size_t(k - 1)];
        QCOMPARE(row.kind, Kind::FilledBox);
        QCOMPARE(row.color, QColor(Qt::black));
        // Rows are 9.8 high, stacked from y 0, and run from x 20 to 97.5; a bar is 75 wide per
        // unit of ratio, so a ratio of 1 ends at 95.
        QCOMPARE(row.a, QPointF(20, 9.8 * (k - 1)));
        QCOMPARE(row.b, QPointF(97.5, 9.8 * k));
        const common::Primitive &bar = shapes[std::size_t(9 + 2 * (k - 1))];
        const common::Primitive &outline = shapes[std::size_t(10 + 2 * (k - 1))];
        QCOMPARE(bar.kind, Kind::FilledBox);
        QCOMPARE(bar.color, QColor(255, 0, 0));
        QCOMPARE(outline.kind, Kind::BoxOutline);
        QCOMPARE(outline.color, QColor(Qt::black));
        QCOMPARE(bar.a, QPointF(20, 9.8 * (k - 1)));
        QCOMPARE(bar.b, QPointF(20 + 75 * ratioOf(shared, 1, k), 9.8 * k));
        QCOMPARE(outline.b, bar.b);
    }
    // 1.5 of the requirement reaches beyond the box, which cuts it off.
    QCOMPARE(shapes[9 + 2 * 4].b.x(), 132.5);
}

QTEST_MAIN(TestAminoAcidChart)
#include "test_aminoacidchart.moc"
