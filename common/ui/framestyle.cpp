// SPDX-License-Identifier: GPL-3.0-or-later
#include "framestyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

#include <array>

namespace common {

namespace {

// Fusion's group box frame, seen from inside the frame rectangle less its first column and
// row (which Fusion leaves transparent): a ring of grey, a ring of faint shade, a fainter
// inside, and ten pixels at each corner that round it off. The corners are listed for the
// top left (as x, y from the corner) and the top right (x counted from the right edge); the
// bottom right and bottom left are those two turned half a turn.
constexpr QRgb outline = 0x32757575;
constexpr QRgb shade = 0x07000000;
constexpr QRgb inside = 0x03000000;

struct CornerPixel {
    int x;
    int y;
    QRgb topLeft;
    QRgb topRight;
};

constexpr std::array<CornerPixel, 10> cornerPixels {{
    {0, 0, 0x0d272727, 0x0c151515},
    {1, 0, 0x345d5d5d, 0x37666666},
    {2, 0, 0x346c6c6c, 0x346c6c6c},
    {0, 1, 0x39626262, 0x355b5b5b},
    {1, 1, 0x1f5a5a5a, 0x1e5e5e5e},
    {2, 1, 0x0a000000, 0x0a000000},
    {3, 1, 0x08000000, 0x08000000},
    {0, 2, 0x346c6c6c, 0x346c6c6c},
    {1, 2, 0x09000000, 0x09000000},
    {1, 3, 0x08000000, 0x08000000},
}};

// Fusion's gap above an untitled frame.
constexpr int groupBoxTopMargin = 3;
// Below this size the corners overlap; the style's own drawing is used.
constexpr int smallestFrame = 12;

QColor colour(QRgb argb)
{
    return QColor::fromRgba(argb);
}

void fill(QPainter &painter, int x, int y, int width, int height, QRgb argb)
{
    if (width > 0 && height > 0)
        painter.fillRect(x, y, width, height, colour(argb));
}

// Paints every pixel of the box once, so that the translucent colours blend as Fusion's do.
void drawFrame(QPainter &painter, const QRect &box)
{
    const int l = box.left();
    const int t = box.top();
    const int r = box.right();
    const int b = box.bottom();
    const int w = box.width();
    const int h = box.height();

    // The outline, less the three pixels of each corner on either side.
    fill(painter, l + 3, t, w - 6, 1, outline);
    fill(painter, l + 3, b, w - 6, 1, outline);
    fill(painter, l, t + 3, 1, h - 6, outline);
    fill(painter, r, t + 3, 1, h - 6, outline);
    // The shade just inside it, less the corner pixels on it.
    fill(painter, l + 4, t + 1, w - 8, 1, shade);
    fill(painter, l + 4, b - 1, w - 8, 1, shade);
    fill(painter, l + 1, t + 4, 1, h - 8, shade);
    fill(painter, r - 1, t + 4, 1, h - 8, shade);
    fill(painter, l + 2, t + 2, w - 4, h - 4, inside);

    for (const CornerPixel &p : cornerPixels) {
        fill(painter, l + p.x, t + p.y, 1, 1, p.topLeft);
        fill(painter, r - p.x, b - p.y, 1, 1, p.topLeft);
        fill(painter, r - p.x, t + p.y, 1, 1, p.topRight);
        fill(painter, l + p.x, b - p.y, 1, 1, p.topRight);
    }
}

} // namespace

FrameStyle::FrameStyle(QStyle *base) : QProxyStyle(base)
{
}

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Room for the title above the frame, and a little gap above an untitled one, counted from
    // the top of the box: Qt 6.4 passes the whole box here, later versions the part below the
    // title, and the frame must stand at the same place on both.
    int topMargin = groupBoxTopMargin;
    QRect area = option->rect;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (box)
        area.setTop(box->rect().top());
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    const QRect frame = area.adjusted(1, topMargin + 1, 0, 0);
    if (frame.width() < smallestFrame || frame.height() < smallestFrame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawFrame(*painter, frame);
    painter->restore();
}

} // namespace common
