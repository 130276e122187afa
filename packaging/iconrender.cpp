// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a program's icon from the artwork its windows paint: one SVG and one PNG per size,
// laid out as an icon theme folder (hicolor/scalable/apps/NAME.svg, hicolor/NxN/apps/NAME.png).
//   iconrender SUBJECT NAME OUTPUT_FOLDER SIZE...

#include "common/ui/artwork.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int svgSide = 256;

// A light tile behind the motif, so that the icon stands out on dark and light panels alike.
void paintIcon(const common::Artwork &artwork, QPainter &painter, double side)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double margin = side / 32;
    const QRectF tile(margin, margin, side - 2 * margin, side - 2 * margin);
    painter.setPen(QPen(QColor(96, 96, 96), side / 64));
    painter.setBrush(QColor(255, 255, 224));
    painter.drawRoundedRect(tile, side / 6, side / 6);
    artwork(painter, tile.adjusted(side / 10, side / 10, -side / 10, -side / 10));
}

QImage rendered(const common::Artwork &artwork, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIcon(artwork, painter, side);
    painter.end();
    return image;
}

bool writeSvg(const common::Artwork &artwork, const QString &path, const QString &name)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(svgSide, svgSide));
    svg.setViewBox(QRect(0, 0, svgSide, svgSide));
    svg.setTitle(name);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    // The icon holds no text, but the generator writes a font on every group: make it a valid one.
    QFont font(u"sans-serif"_s);
    font.setPixelSize(12);
    painter.setFont(font);
    paintIcon(artwork, painter, svgSide);
    return painter.end();
}

int fail(const QString &message)
{
    std::fprintf(stderr, "iconrender: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5)
        return fail(u"usage: iconrender SUBJECT NAME OUTPUT_FOLDER SIZE..."_s);
    const QString subject = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QDir output(QString::fromLocal8Bit(argv[3]));

    const common::Artwork artwork = common::artwork(subject);
    // An unknown subject paints the shopping basket; a misspelt one must not pass for it.
    if (subject != u"basket"_s && rendered(artwork, 64) == rendered(common::artwork(QString()), 64))
        return fail(u"no artwork for the subject \"%1\""_s.arg(subject));

    const QString scalable = u"hicolor/scalable/apps"_s;
    if (!output.mkpath(scalable))
        return fail(u"cannot create %1"_s.arg(output.filePath(scalable)));
    const QString svgPath = output.filePath(scalable + u'/' + name + u".svg"_s);
    if (!writeSvg(artwork, svgPath, name))
        return fail(u"cannot write %1"_s.arg(svgPath));

    for (int k = 4; k < argc; ++k) {
        bool isNumber = false;
        const int side = QString::fromLocal8Bit(argv[k]).toInt(&isNumber);
        if (!isNumber || side <= 0)
            return fail(u"not a size: %1"_s.arg(QString::fromLocal8Bit(argv[k])));
        const QString folder = u"hicolor/%1x%1/apps"_s.arg(side);
        const QString path = output.filePath(folder + u'/' + name + u".png"_s);
        if (!output.mkpath(folder) || !rendered(artwork, side).save(path, "PNG"))
            return fail(u"cannot write %1"_s.arg(path));
    }
    return 0;
}
