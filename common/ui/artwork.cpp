// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include "look.h"

#include <QPainterPath>

#include <map>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// Every motif draws in a 100 x 100 box; artwork() scales it into the target rectangle.
using Motif = void (*)(QPainter &);

// Each helper sets the brush and leaves it on the painter, so any later fill in the same motif
// uses that colour until another helper sets one. The pen is left alone, so the outline pen that
// artwork() sets draws every edge.
void ellipse(QPainter &p, QColor fill, QRectF r)
{
    p.setBrush(fill);
    p.drawEllipse(r);
}

// A radius of 0 gives square corners. Like every coordinate here, the radius is in the 100-unit
// box, so it scales with the drawing.
void box(QPainter &p, QColor fill, QRectF r, double radius = 0)
{
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// The points are taken in order, and drawPolygon joins the last point back to the first, so a
// closing point need not be repeated.
void polygon(QPainter &p, QColor fill, std::initializer_list<QPointF> points)
{
    p.setBrush(fill);
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

// Later shapes cover earlier ones, so the order of calls is the stacking order. The yellow fruit
// overlaps the red one, and the leaf is drawn over the top of the stalk line.
void fruit(QPainter &p)
{
    ellipse(p, QColor(220, 30, 30), {18, 30, 44, 50});
    ellipse(p, QColor(250, 200, 20), {50, 38, 38, 40});
    p.drawLine(QPointF(40, 30), QPointF(44, 16));
    ellipse(p, QColor(60, 160, 40), {44, 12, 16, 9});
}

void vegetables(QPainter &p)
{
    // The carrot is a triangle narrowing to a point at y 90. The green tuft above it shares its
    // top edge at y 30, and the cabbage is a lighter circle set inside a darker one.
    polygon(p, QColor(240, 130, 20), {{20, 30}, {42, 30}, {31, 90}});
    polygon(p, QColor(60, 160, 40), {{24, 30}, {31, 8}, {38, 30}});
    ellipse(p, QColor(70, 150, 50), {50, 40, 40, 40});
    ellipse(p, QColor(110, 190, 70), {58, 48, 24, 24});
}

void salad(QPainter &p)
{
    ellipse(p, QColor(120, 200, 80), {15, 25, 70, 45});
    ellipse(p, QColor(220, 40, 40), {30, 35, 18, 18});
    ellipse(p, QColor(220, 40, 40), {55, 38, 16, 16});
    // The rim is drawn last so that it covers the bottom of the leaves (y 60 to 70) and reads as a
    // bowl in front of them.
    box(p, QColor(235, 235, 235), {10, 60, 80, 18}, 8);
}

void herbs(QPainter &p)
{
    // The stem goes first so that the leaves cover it. For i = 0 to 3 the left leaves sit at y 22,
    // 38, 54 and 70, and the right ones 6 lower, at 28, 44, 60 and 76.
    p.drawLine(QPointF(50, 90), QPointF(50, 20));
    for (int i = 0; i < 4; ++i) {
        ellipse(p, QColor(60, 150, 50), {22, 22.0 + 16 * i, 26, 12});
        ellipse(p, QColor(80, 170, 60), {52, 28.0 + 16 * i, 26, 12});
    }
}

void nuts(QPainter &p)
{
    ellipse(p, QColor(170, 110, 50), {15, 40, 30, 38});
    ellipse(p, QColor(150, 90, 40), {45, 30, 34, 42});
    ellipse(p, QColor(190, 130, 70), {35, 60, 30, 28});
}

void bread(QPainter &p)
{
    box(p, QColor(210, 150, 70), {12, 35, 76, 45}, 20);
    p.drawLine(QPointF(30, 42), QPointF(38, 72));
    p.drawLine(QPointF(48, 42), QPointF(56, 72));
    p.drawLine(QPointF(66, 42), QPointF(74, 72));
}

void cake(QPainter &p)
{
    // The sponge is drawn first, then the icing band at y 40 to 50, which covers its top edge. The
    // candle (y 20 to 40) stands on the icing, and the flame (y 10 to 22) overlaps the candle's
    // tip.
    box(p, QColor(240, 190, 200), {15, 45, 70, 40});
    box(p, QColor(250, 245, 230), {15, 40, 70, 10});
    box(p, QColor(230, 50, 60), {46, 20, 8, 20});
    ellipse(p, QColor(255, 200, 0), {45, 10, 10, 12});
}

void cereal(QPainter &p)
{
    box(p, QColor(240, 200, 60), {25, 12, 50, 76});
    ellipse(p, QColor(250, 250, 250), {32, 35, 36, 30});
    ellipse(p, QColor(200, 140, 60), {40, 42, 10, 8});
    ellipse(p, QColor(200, 140, 60), {52, 48, 10, 8});
}

void pasta(QPainter &p)
{
    ellipse(p, QColor(245, 245, 245), {10, 45, 80, 40});
    ellipse(p, QColor(240, 210, 120), {22, 40, 56, 30});
    ellipse(p, QColor(200, 40, 30), {38, 44, 24, 16});
}

void flour(QPainter &p)
{
    polygon(p, QColor(245, 240, 225), {{25, 20}, {75, 20}, {82, 88}, {18, 88}});
    box(p, QColor(60, 110, 200), {30, 45, 40, 18});
}

void milk(QPainter &p)
{
    polygon(p, QColor(250, 250, 250), {{30, 30}, {50, 12}, {70, 30}, {70, 90}, {30, 90}});
    box(p, QColor(40, 110, 220), {30, 50, 40, 20});
}

void cheese(QPainter &p)
{
    polygon(p, QColor(250, 210, 50), {{12, 75}, {88, 75}, {88, 40}, {12, 60}});
    ellipse(p, QColor(230, 180, 30), {30, 60, 10, 8});
    ellipse(p, QColor(230, 180, 30), {60, 52, 12, 10});
}

void egg(QPainter &p)
{
    ellipse(p, QColor(250, 245, 235), {15, 25, 40, 55});
    ellipse(p, QColor(240, 220, 190), {48, 30, 38, 50});
}

void butter(QPainter &p)
{
    box(p, QColor(255, 235, 130), {15, 40, 70, 35}, 4);
    box(p, QColor(250, 250, 250), {15, 30, 70, 12});
}

void icecream(QPainter &p)
{
    polygon(p, QColor(220, 170, 100), {{35, 50}, {65, 50}, {50, 92}});
    ellipse(p, QColor(250, 190, 210), {30, 22, 40, 34});
    ellipse(p, QColor(250, 250, 240), {36, 10, 28, 24});
}

void fish(QPainter &p)
{
    ellipse(p, QColor(90, 140, 200), {12, 35, 60, 30});
    polygon(p, QColor(70, 120, 180), {{68, 50}, {90, 32}, {90, 68}});
    ellipse(p, QColor(255, 255, 255), {20, 44, 8, 8});
}

void shellfish(QPainter &p)
{
    // The arc's ellipse spans y 25 to 125, so its widest line is at y 75, where the path starts.
    // Starting at 180 degrees (the left end) and sweeping -180, it runs clockwise over the top to
    // the right end. closeSubpath returns along y 75, which leaves the upper half-dome, 50 high.
    QPainterPath shell;
    shell.moveTo(15, 75);
    shell.arcTo(QRectF(15, 25, 70, 100), 180, -180);
    shell.closeSubpath();
    p.setBrush(QColor(240, 150, 120));
    p.drawPath(shell);
    // The ribs end at x 25, 37, 49, 61 and 73 (the next step, 85, fails the test), fanning out
    // from the shell's base at (50, 75).
    for (int x = 25; x <= 75; x += 12)
        p.drawLine(QPointF(50, 75), QPointF(x, 32));
}

void meat(QPainter &p)
{
    ellipse(p, QColor(190, 60, 60), {15, 30, 70, 45});
    ellipse(p, QColor(245, 225, 215), {55, 38, 18, 18});
}

void poultry(QPainter &p)
{
    ellipse(p, QColor(200, 130, 60), {15, 25, 50, 50});
    // The bone is an 8-wide pale stroke. The pen is then put back to the 1-wide outline that
    // artwork() set.
    p.setPen(QPen(QColor(245, 240, 230), 8));
    p.drawLine(QPointF(55, 65), QPointF(82, 88));
    p.setPen(QPen(colour::outline, 1));
}

void sausage(QPainter &p)
{
    box(p, QColor(180, 80, 60), {10, 30, 80, 18}, 9);
    box(p, QColor(200, 100, 70), {10, 55, 80, 18}, 9);
}

void drink(QPainter &p)
{
    polygon(p, QColor(220, 240, 250), {{25, 15}, {75, 15}, {68, 90}, {32, 90}});
    polygon(p, QColor(250, 150, 30), {{28, 40}, {72, 40}, {68, 88}, {32, 88}});
}

void bottle(QPainter &p)
{
    box(p, QColor(60, 140, 70), {38, 10, 24, 22});
    box(p, QColor(60, 140, 70), {28, 30, 44, 62}, 8);
    box(p, QColor(250, 240, 200), {32, 50, 36, 20});
}

void soup(QPainter &p)
{
    QPainterPath bowl;
    bowl.moveTo(10, 45);
    // The ellipse spans y 10 to 85, so its arc starts at (10, 47.5), and arcTo first draws a short
    // line there from (10, 45). A +180 sweep runs counter-clockwise from the left end through the
    // bottom (y 85) to the right end, giving the lower half as the bowl.
    bowl.arcTo(QRectF(10, 10, 80, 75), 180, 180);
    bowl.closeSubpath();
    p.setBrush(QColor(240, 240, 240));
    p.drawPath(bowl);
    ellipse(p, QColor(230, 120, 40), {14, 40, 72, 12});
}

void sweets(QPainter &p)
{
    ellipse(p, QColor(230, 60, 150), {35, 35, 30, 30});
    polygon(p, QColor(250, 150, 200), {{35, 50}, {15, 35}, {15, 65}});
    polygon(p, QColor(250, 150, 200), {{65, 50}, {85, 35}, {85, 65}});
}

void chocolate(QPainter &p)
{
    box(p, QColor(110, 60, 30), {15, 25, 70, 50});
    // The ridges stand at x 32, 49, 66 and 83, 17 apart. The line that follows splits the bar at
    // half its height.
    for (int x = 32; x < 85; x += 17)
        p.drawLine(QPointF(x, 25), QPointF(x, 75));
    p.drawLine(QPointF(15, 50), QPointF(85, 50));
}

void snacks(QPainter &p)
{
    polygon(p, QColor(250, 60, 50), {{20, 15}, {80, 15}, {85, 90}, {15, 90}});
    ellipse(p, QColor(250, 220, 90), {32, 40, 36, 30});
}

void sauce(QPainter &p)
{
    box(p, QColor(250, 250, 250), {42, 8, 16, 14});
    polygon(p, QColor(210, 30, 30), {{38, 22}, {62, 22}, {72, 90}, {28, 90}});
}

void jam(QPainter &p)
{
    box(p, QColor(220, 180, 140), {25, 20, 50, 14});
    box(p, QColor(170, 20, 60), {22, 34, 56, 56}, 6);
}

void can(QPainter &p)
{
    box(p, QColor(190, 190, 200), {25, 20, 50, 68});
    box(p, QColor(220, 60, 40), {25, 38, 50, 30});
    ellipse(p, QColor(210, 210, 220), {25, 14, 50, 12});
}

void frozen(QPainter &p)
{
    // Each pass draws one 76-long stroke through the centre (50, 50), rotated by 0, 60 and 120
    // degrees, so three strokes give six arms. save() and restore() undo each pass's translate and
    // rotate, so the rotations do not add up. The pen is put back to the outline afterwards.
    p.setPen(QPen(QColor(60, 140, 220), 5));
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(50, 50);
        p.rotate(60.0 * i);
        p.drawLine(QPointF(0, -38), QPointF(0, 38));
        p.restore();
    }
    p.setPen(QPen(colour::outline, 1));
}

void pizza(QPainter &p)
{
    ellipse(p, QColor(230, 180, 90), {10, 10, 80, 80});
    ellipse(p, QColor(220, 70, 40), {16, 16, 68, 68});
    // Each topping is a 10-wide circle centred on its listed point.
    for (const QPointF c : {QPointF(35, 35), QPointF(60, 40), QPointF(45, 62), QPointF(66, 64)})
        ellipse(p, QColor(150, 30, 30), {c.x() - 5, c.y() - 5, 10, 10});
}

void burger(QPainter &p)
{
    QPainterPath top;
    top.moveTo(12, 45);
    // As with the shell, the arc starts at its left end (12, 45) and sweeps -180, which gives the
    // upper half of an ellipse 60 high. That makes a bun dome from y 15 down to the flat edge at y
    // 45.
    top.arcTo(QRectF(12, 15, 76, 60), 180, -180);
    top.closeSubpath();
    p.setBrush(QColor(220, 160, 70));
    p.drawPath(top);
    box(p, QColor(80, 160, 50), {10, 47, 80, 6});
    box(p, QColor(120, 60, 40), {12, 53, 76, 12}, 4);
    box(p, QColor(220, 160, 70), {12, 66, 76, 14}, 6);
}

void restaurant(QPainter &p)
{
    ellipse(p, QColor(250, 250, 250), {22, 20, 56, 56});
    ellipse(p, QColor(235, 235, 235), {32, 30, 36, 36});
    box(p, QColor(160, 160, 170), {10, 20, 5, 60});
    box(p, QColor(160, 160, 170), {85, 20, 5, 60});
}

void cart(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    // The frame is drawn with a 4-wide pen; the pen goes back to the 1-wide outline before the
    // wheels and the goods.
    p.setPen(QPen(QColor(60, 60, 140), 4));
    // The open line runs from the handle at (8, 20) down to the base at (32, 68), along the base,
    // up the front, and back along the top of the basket to (26, 32). It is not closed back to the
    // handle.
    p.drawPolyline(QPolygonF(QList<QPointF> {{8, 20}, {22, 20}, {32, 68}, {80, 68}, {88, 32}, {26, 32}}));
    p.setPen(QPen(colour::outline, 1));
    ellipse(p, QColor(60, 60, 60), {30, 74, 12, 12});
    ellipse(p, QColor(60, 60, 60), {68, 74, 12, 12});
    ellipse(p, QColor(220, 40, 40), {40, 22, 16, 16});
    ellipse(p, QColor(250, 200, 30), {58, 20, 16, 16});
}

void scales(QPainter &p)
{
    box(p, QColor(200, 200, 210), {15, 60, 70, 25}, 4);
    ellipse(p, QColor(250, 250, 250), {30, 20, 40, 40});
    p.drawLine(QPointF(50, 40), QPointF(62, 28));
}

void person(QPainter &p)
{
    ellipse(p, QColor(240, 200, 170), {38, 8, 24, 24});
    box(p, QColor(60, 120, 200), {32, 34, 36, 36}, 6);
    box(p, QColor(50, 50, 90), {34, 70, 12, 24});
    box(p, QColor(50, 50, 90), {54, 70, 12, 24});
}

void book(QPainter &p)
{
    box(p, QColor(40, 100, 160), {20, 15, 60, 72}, 3);
    box(p, QColor(250, 250, 240), {28, 25, 44, 16});
}

void basket(QPainter &p)
{
    polygon(p, QColor(200, 150, 80), {{12, 40}, {88, 40}, {78, 88}, {22, 88}});
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of an
    // ellipse centred at y 40. The handle's two ends meet the basket's top edge at (25, 40) and
    // (75, 40), and its top reaches y 10.
    p.drawArc(QRectF(25, 10, 50, 60), 0, 180 * 16);
}

// The motif and the words a screen reader gives for it, kept in one entry so that a subject's
// drawing and its description always come from the same key.
struct Picture {
    Motif motif;
    QString words;
};

// The function-local static is built once, on first call; C++ makes that first construction
// thread-safe. Lookups are by the exact key, so "Fruit" or " fruit" finds nothing and falls back
// to the basket.
const std::map<QString, Picture> &pictures()
{
    static const std::map<QString, Picture> all {
        {u"fruit"_s, {fruit, u"fruit"_s}},
        {u"vegetables"_s, {vegetables, u"a carrot and a cabbage"_s}},
        {u"salad"_s, {salad, u"a bowl of salad"_s}},
        {u"herbs"_s, {herbs, u"a sprig of herbs"_s}},
        {u"nuts"_s, {nuts, u"nuts"_s}},
        {u"bread"_s, {bread, u"a loaf of bread"_s}},
        {u"cake"_s, {cake, u"a cake with a candle"_s}},
        {u"cereal"_s, {cereal, u"a box of cereal"_s}},
        {u"pasta"_s, {pasta, u"a plate of pasta"_s}},
        {u"flour"_s, {flour, u"a bag of flour"_s}},
        {u"milk"_s, {milk, u"a carton of milk"_s}},
        {u"cheese"_s, {cheese, u"a wedge of cheese"_s}},
        {u"egg"_s, {egg, u"two eggs"_s}},
        {u"butter"_s, {butter, u"a pack of butter"_s}},
        {u"icecream"_s, {icecream, u"an ice cream cone"_s}},
        {u"fish"_s, {fish, u"a fish"_s}},
        {u"shellfish"_s, {shellfish, u"a shell"_s}},
        {u"meat"_s, {meat, u"a joint of meat"_s}},
        {u"poultry"_s, {poultry, u"a chicken leg"_s}},
        {u"sausage"_s, {sausage, u"two sausages"_s}},
        {u"drink"_s, {drink, u"a glass of juice"_s}},
        {u"bottle"_s, {bottle, u"a bottle"_s}},
        {u"soup"_s, {soup, u"a bowl of soup"_s}},
        {u"sweets"_s, {sweets, u"a wrapped sweet"_s}},
        {u"chocolate"_s, {chocolate, u"a bar of chocolate"_s}},
        {u"snacks"_s, {snacks, u"a bag of crisps"_s}},
        {u"sauce"_s, {sauce, u"a bottle of sauce"_s}},
        {u"jam"_s, {jam, u"a jar of jam"_s}},
        {u"can"_s, {can, u"a can"_s}},
        {u"frozen"_s, {frozen, u"a snowflake"_s}},
        {u"pizza"_s, {pizza, u"a pizza"_s}},
        {u"burger"_s, {burger, u"a burger"_s}},
        {u"restaurant"_s, {restaurant, u"a plate between a knife and a fork"_s}},
        {u"cart"_s, {cart, u"a shopping trolley"_s}},
        {u"scales"_s, {scales, u"a pair of scales"_s}},
        {u"person"_s, {person, u"a person"_s}},
        {u"book"_s, {book, u"a book"_s}},
    };
    return all;
}

} // namespace

Artwork artwork(const QString &subject)
{
    // An unknown subject, including an empty one, gets the basket motif. The closure keeps only
    // the function pointer, so it does not refer back to the map.
    const auto found = pictures().find(subject);
    const Motif motif = found == pictures().end() ? basket : found->second.motif;
    return [motif](QPainter &painter, const QRectF &rect) {
        // The drawing fills the largest square centred in the rectangle. For example, a 300 x 150
        // rectangle at (10, 20) has centre (160, 95) and side 150, so the origin moves to (85, 20)
        // and the scale is 1.5. A rectangle with zero or negative width or height draws nothing.
        const double side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        // save() and restore() wrap the drawing, so the transform, the pen, the brush and the
        // antialiasing that the motif changes do not leak into the caller's painter.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
        painter.scale(side / 100.0, side / 100.0);
        painter.setPen(QPen(colour::outline, 1));
        motif(painter);
        painter.restore();
    };
}

// The fallback words describe the basket that artwork() draws for the same unknown subject, so the
// picture and its accessible name always agree.
QString artworkWords(const QString &subject)
{
    const auto found = pictures().find(subject);
    return found == pictures().end() ? u"a shopping basket"_s : found->second.words;
}

} // namespace common
