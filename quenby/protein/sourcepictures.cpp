// SPDX-License-Identifier: GPL-3.0-or-later
#include "sourcepictures.h"

#include "common/ui/look.h"

#include <QPainterPath>

#include <cmath>
#include <map>
#include <numbers>

using namespace Qt::StringLiterals;

namespace quenby::nutrientsources {

namespace {

// The largest square centred in the rectangle, so that drawings keep their shape.
QRectF square(const QRectF &r)
{
    // The side is the shorter one: a 2160 by 2040 rectangle gives a 2040 square, 60 in from its
    // left and right edges.
    const double side = std::min(r.width(), r.height());
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

QPointF at(const QRectF &s, double x, double y)
{
    // Fractions 0 to 1 of the square's width and height map to its edges, and (0.5, 0.5) is the
    // centre.
    return QPointF(s.left() + x * s.width(), s.top() + y * s.height());
}

QRectF box(const QRectF &s, double x, double y, double w, double h)
{
    // In a 100-wide square, box(s, 0.25, 0.05, 0.5, 0.5) runs from (25, 5) to (75, 55) relative to
    // its top-left corner.
    return QRectF(at(s, x, y), QSizeF(w * s.width(), h * s.height()));
}

void pen(QPainter &p, const QColor &colour, double width = 1.5)
{
    QPen pen(colour);
    pen.setWidthF(width);
    // Round caps give thick strokes, such as the crossbones, rounded tips; outlines use the
    // default width of 1.5.
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
}

void skull(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    // The bones are a twelfth of the side thick and cross at (0.5, 0.75), below the jaw that ends
    // at 0.65; the pen then goes back to the thin outline.
    pen(p, common::colour::outline, s.width() / 12);
    p.drawLine(at(s, 0.15, 0.55), at(s, 0.85, 0.95));
    p.drawLine(at(s, 0.85, 0.55), at(s, 0.15, 0.95));
    pen(p, common::colour::outline);
    p.setBrush(common::colour::bone);
    p.drawEllipse(box(s, 0.25, 0.05, 0.5, 0.5));
    p.drawRect(box(s, 0.35, 0.45, 0.3, 0.2));
    p.setBrush(common::colour::black);
    p.drawEllipse(box(s, 0.33, 0.22, 0.12, 0.12));
    p.drawEllipse(box(s, 0.55, 0.22, 0.12, 0.12));
}

void pills(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::outline);
    p.setBrush(common::colour::pillBottle);
    // The corner radii of 4 are absolute, so they do not grow with the picture; the cap above
    // meets the top of the bottle at 0.25.
    p.drawRoundedRect(box(s, 0.3, 0.25, 0.4, 0.7), 4, 4);
    p.setBrush(common::colour::white);
    p.drawRect(box(s, 0.35, 0.08, 0.3, 0.17));
    p.drawRect(box(s, 0.33, 0.45, 0.34, 0.25));
    p.setBrush(common::colour::redPill);
    p.drawEllipse(box(s, 0.05, 0.8, 0.2, 0.12));
    p.setBrush(common::colour::bluePill);
    p.drawEllipse(box(s, 0.75, 0.82, 0.2, 0.12));
}

// A stick figure whose legs bow outwards as much as asked.
void figure(QPainter &p, const QRectF &s, double x, double scale, double bow)
{
    pen(p, common::colour::outline, 2);
    p.setBrush(common::colour::skin);
    // The head's centre is 0.1 + 0.2 x scale down and its radius is 0.08 x scale of the width: at
    // scale 0.9 that is 0.28 and 0.072.
    p.drawEllipse(QPointF(s.left() + x * s.width(), s.top() + 0.2 * s.height() * scale + 0.1 * s.height()),
                  0.08 * s.width() * scale, 0.08 * s.width() * scale);
    const QPointF neck = at(s, x, 0.3);
    // The body is 0.3 x scale long, so at scale 0.8 the hip is at 0.54.
    const QPointF hip = at(s, x, 0.3 + 0.3 * scale);
    p.drawLine(neck, hip);
    p.drawLine(at(s, x - 0.12 * scale, 0.45), at(s, x + 0.12 * scale, 0.45));
    p.setBrush(Qt::NoBrush);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath leg(hip);
        // Each leg curves from the hip to a foot 0.05 off centre, pulled outwards by a control
        // point (0.1 + bow) x scale to the side: 0.198 for the first figure of bowedLegs.
        leg.quadTo(at(s, x + side * (0.1 + bow) * scale, 0.78), at(s, x + side * 0.05, 0.95));
        p.drawPath(leg);
    }
}

void bowedLegs(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    // The left child is the larger one, and the right one bows more.
    figure(p, s, 0.3, 0.9, 0.12);
    figure(p, s, 0.7, 0.8, 0.15);
}

void spots(QPainter &p, const QRectF &s, std::initializer_list<QPointF> places)
{
    // With no pen the spots are plain patches, each with radii of 0.05 and 0.035 of the width.
    p.setPen(Qt::NoPen);
    p.setBrush(common::colour::lesion);
    for (const QPointF &place : places)
        p.drawEllipse(at(s, place.x(), place.y()), s.width() * 0.05, s.width() * 0.035);
}

void face(QPainter &p, const QRectF &s)
{
    pen(p, common::colour::outline);
    p.setBrush(common::colour::skin);
    // Shared by childFace and mouthSores, which add a mouth and spots over it.
    p.drawEllipse(box(s, 0.2, 0.1, 0.6, 0.8));
    p.setBrush(common::colour::black);
    p.drawEllipse(box(s, 0.35, 0.38, 0.06, 0.06));
    p.drawEllipse(box(s, 0.59, 0.38, 0.06, 0.06));
}

void childFace(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    face(p, s);
    pen(p, common::colour::outline);
    // Qt angles are sixteenths of a degree counterclockwise from three o'clock, so 200 to 340
    // degrees is the lower arc, a smile.
    p.drawArc(box(s, 0.4, 0.55, 0.2, 0.15), 200 * 16, 140 * 16);
    spots(p, s, {{0.3, 0.55}, {0.68, 0.6}, {0.45, 0.25}, {0.6, 0.78}});
}

void chest(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::outline);
    p.setBrush(common::colour::skin);
    QPainterPath body;
    // The outline goes up the left side, curves over the shoulders through a control point at the
    // top centre, then goes down the right side and closes along the bottom.
    body.moveTo(at(s, 0.1, 1));
    body.lineTo(at(s, 0.15, 0.2));
    body.quadTo(at(s, 0.5, 0.05), at(s, 0.85, 0.2));
    body.lineTo(at(s, 0.9, 1));
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(at(s, 0.5, 0.2), at(s, 0.5, 0.6));
    spots(p, s, {{0.3, 0.3}, {0.7, 0.35}, {0.35, 0.6}, {0.62, 0.7}, {0.45, 0.85}, {0.25, 0.8}});
}

void skeleton(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::outline);
    p.setBrush(common::colour::bone);
    p.drawEllipse(box(s, 0.42, 0.02, 0.16, 0.16));
    pen(p, common::colour::boneLine, 2.5);
    p.drawLine(at(s, 0.5, 0.18), at(s, 0.5, 0.58));
    for (int i = 0; i < 4; ++i)
        p.drawLine(at(s, 0.38, 0.25 + 0.06 * i), at(s, 0.62, 0.25 + 0.06 * i));
    p.drawLine(at(s, 0.38, 0.22), at(s, 0.28, 0.55));
    p.drawLine(at(s, 0.62, 0.22), at(s, 0.72, 0.55));
    p.drawLine(at(s, 0.42, 0.58), at(s, 0.58, 0.58));
    p.drawLine(at(s, 0.44, 0.58), at(s, 0.4, 0.97));
    p.drawLine(at(s, 0.56, 0.58), at(s, 0.6, 0.97));
}

void eye(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::outline);
    p.setBrush(common::colour::white);
    QPainterPath lids;
    lids.moveTo(at(s, 0.05, 0.5));
    lids.quadTo(at(s, 0.5, 0.1), at(s, 0.95, 0.5));
    // The upper and lower lids are two quadratic curves that share their ends at 0.05 and 0.95 of
    // the width.
    lids.quadTo(at(s, 0.5, 0.9), at(s, 0.05, 0.5));
    p.drawPath(lids);
    p.setBrush(common::colour::iris);
    // The iris and the pupil are circles of 0.17 and 0.07 of the width around the centre.
    p.drawEllipse(at(s, 0.5, 0.5), s.width() * 0.17, s.width() * 0.17);
    p.setBrush(common::colour::black);
    p.drawEllipse(at(s, 0.5, 0.5), s.width() * 0.07, s.width() * 0.07);
}

void heart(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    // The two vessels run from 0.3 up to the top edge and are drawn before the heart shape.
    pen(p, common::colour::vein, 3);
    p.drawLine(at(s, 0.45, 0.3), at(s, 0.4, 0.02));
    pen(p, common::colour::artery, 3);
    p.drawLine(at(s, 0.55, 0.3), at(s, 0.62, 0.02));
    pen(p, common::colour::outline);
    p.setBrush(common::colour::heartMuscle);
    QPainterPath shape;
    shape.moveTo(at(s, 0.5, 0.95));
    // Two mirrored cubic halves, with their control points reflected about x = 0.5, meet at the
    // dip (0.5, 0.35) and at the point (0.5, 0.95).
    shape.cubicTo(at(s, 0.0, 0.6), at(s, 0.1, 0.15), at(s, 0.5, 0.35));
    shape.cubicTo(at(s, 0.9, 0.15), at(s, 1.0, 0.6), at(s, 0.5, 0.95));
    p.drawPath(shape);
}

void brain(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::brainLine);
    p.setBrush(common::colour::brainTissue);
    p.drawEllipse(box(s, 0.08, 0.15, 0.84, 0.6));
    p.setBrush(Qt::NoBrush);
    // Five upper half-arcs, 0 to 180 degrees, step 0.13 across: the last spans 0.67 to 0.87,
    // inside the oval that ends at 0.92.
    for (int i = 0; i < 5; ++i)
        p.drawArc(box(s, 0.15 + 0.13 * i, 0.25, 0.2, 0.25), 0, 180 * 16);
    p.drawLine(at(s, 0.5, 0.7), at(s, 0.55, 0.95));
}

void foetus(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::wombLine);
    p.setBrush(common::colour::womb);
    p.drawEllipse(box(s, 0.1, 0.05, 0.8, 0.9));
    pen(p, common::colour::outline);
    p.setBrush(common::colour::skin);
    p.drawEllipse(box(s, 0.4, 0.22, 0.3, 0.28));
    // The body overlaps the head, and because it is drawn second it covers the head's lower part.
    p.drawEllipse(box(s, 0.28, 0.42, 0.38, 0.38));
}

void mouthSores(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    face(p, s);
    pen(p, common::colour::mouthSore, 2);
    // The sore line spans 0.4 to 0.6, and its spots sit just beyond it at 0.37 and 0.63.
    p.drawLine(at(s, 0.4, 0.68), at(s, 0.6, 0.68));
    spots(p, s, {{0.37, 0.68}, {0.63, 0.68}});
}

void cell(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::cellWall, 2);
    p.setBrush(common::colour::cellInside);
    p.drawEllipse(box(s, 0.05, 0.15, 0.9, 0.7));
    pen(p, common::colour::outline);
    p.setBrush(common::colour::nucleus);
    p.drawEllipse(box(s, 0.38, 0.35, 0.24, 0.24));
    p.setBrush(common::colour::organelle);
    p.drawEllipse(box(s, 0.15, 0.45, 0.12, 0.07));
    p.drawEllipse(box(s, 0.7, 0.3, 0.12, 0.07));
}

void bloodBag(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::outline);
    p.setBrush(common::colour::blood);
    // The corner radii of 6 are absolute, not scaled; the tube leaves the bottom edge of the bag
    // at 0.7.
    p.drawRoundedRect(box(s, 0.25, 0.1, 0.5, 0.6), 6, 6);
    p.setBrush(common::colour::white);
    p.drawRect(box(s, 0.33, 0.25, 0.34, 0.15));
    pen(p, common::colour::bloodTube, 2);
    p.drawLine(at(s, 0.5, 0.7), at(s, 0.5, 0.95));
}

void worldMap(QPainter &p, const QRectF &r)
{
    // Only the map uses the whole rectangle rather than a square, stretching to its shape; the sea
    // is inset by 1 so that its border stays inside.
    pen(p, common::colour::coast);
    p.setBrush(common::colour::sea);
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setBrush(common::colour::land);
    p.setPen(Qt::NoPen);
    const auto land = [&](double x, double y, double w, double h) {
        p.drawEllipse(QRectF(r.left() + x * r.width(), r.top() + y * r.height(), w * r.width(), h * r.height()));
    };
    land(0.08, 0.15, 0.22, 0.3); // North America
    land(0.2, 0.5, 0.12, 0.35); // South America
    land(0.42, 0.12, 0.14, 0.18); // Europe
    land(0.44, 0.35, 0.16, 0.4); // Africa
    land(0.58, 0.1, 0.3, 0.35); // Asia
    land(0.78, 0.62, 0.14, 0.16); // Australia
}

void doubleHelix(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    // Each strand is a polyline of 40 segments from top to bottom.
    constexpr int steps = 40;
    for (int strand = 0; strand < 2; ++strand) {
        pen(p, strand == 0 ? common::colour::dnaStrand : common::colour::dnaOtherStrand, 2);
        QPainterPath path;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            // x = 0.5 + 0.3 sin(4 pi t + strand pi) gives two full turns over the height, with the
            // second strand shifted by half a turn so that it mirrors the first about the centre.
            const double x = 0.5 + 0.3 * std::sin(2 * std::numbers::pi * 2 * t + strand * std::numbers::pi);
            if (i == 0)
                path.moveTo(at(s, x, t));
            else
                path.lineTo(at(s, x, t));
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    pen(p, common::colour::dnaRung);
    // Fifteen rungs at t = 1/16 to 15/16 join the strands, because sin(a + pi) = -sin a puts the
    // other strand at 0.5 - dx; at t = 0.25, dx is 0 and the rung has no length.
    for (int i = 1; i < 16; ++i) {
        const double t = i / 16.0;
        const double dx = 0.3 * std::sin(2 * std::numbers::pi * 2 * t);
        p.drawLine(at(s, 0.5 + dx, t), at(s, 0.5 - dx, t));
    }
}

void outstretchedFigure(QPainter &p, const QRectF &r)
{
    const QRectF s = square(r);
    pen(p, common::colour::outline);
    p.setBrush(Qt::NoBrush);
    // A square from 0.12 to 0.88 sits inside a circle of diameter 0.9, and the arms span 0.12 to
    // 0.88, reaching the square's sides.
    p.drawRect(box(s, 0.12, 0.12, 0.76, 0.76));
    p.drawEllipse(box(s, 0.05, 0.05, 0.9, 0.9));
    p.setBrush(common::colour::skin);
    p.drawEllipse(box(s, 0.44, 0.14, 0.12, 0.12));
    pen(p, common::colour::outline, 2);
    p.drawLine(at(s, 0.5, 0.26), at(s, 0.5, 0.58));
    p.drawLine(at(s, 0.12, 0.34), at(s, 0.88, 0.34));
    p.drawLine(at(s, 0.5, 0.58), at(s, 0.3, 0.88));
    p.drawLine(at(s, 0.5, 0.58), at(s, 0.7, 0.88));
}

} // namespace

common::Artwork sourcePicture(int n)
{
    // Numbers without a drawing, 5 among them, give an empty Artwork; Source creates 3 to 19
    // except 5, so each box it makes gets a drawing.
    switch (n) {
    case 3:
        return skull;
    case 4:
        return pills;
    case 6:
        return bowedLegs;
    case 7:
        return childFace;
    case 8:
        return chest;
    case 9:
        return skeleton;
    case 10:
        return eye;
    case 11:
        return heart;
    case 12:
        return brain;
    case 13:
        return foetus;
    case 14:
        return mouthSores;
    case 15:
        return cell;
    case 16:
        return bloodBag;
    case 17:
        return worldMap;
    case 18:
        return doubleHelix;
    case 19:
        return outstretchedFigure;
    default:
        return {};
    }
}

QString sourcePictureWords(int n)
{
    // Built once on first use; its numbers match those of sourcePicture.
    static const std::map<int, QString> words {
        {3, u"a skull and crossbones"_s},
        {4, u"a bottle of pills"_s},
        {6, u"children with bowed legs"_s},
        {7, u"a child's face with skin lesions"_s},
        {8, u"a man's chest with skin lesions"_s},
        {9, u"a skeleton"_s},
        {10, u"an eye"_s},
        {11, u"a heart with its blood vessels"_s},
        {12, u"a section of the brain"_s},
        {13, u"a foetus in the womb"_s},
        {14, u"a face with sores at the mouth"_s},
        {15, u"a body cell"_s},
        {16, u"a bag of blood for transfusion"_s},
        {17, u"a map of the world"_s},
        {18, u"the DNA double helix"_s},
        {19, u"a human figure with outstretched arms inside a circle and a square"_s},
    };
    const auto found = words.find(n);
    // A number with no entry gives an empty string, without inserting that number into the map.
    return found == words.end() ? QString() : found->second;
}

} // namespace quenby::nutrientsources
