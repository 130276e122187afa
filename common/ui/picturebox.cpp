// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include "fonts.h"
#include "geometry.h"
#include "lightpalette.h"
#include "look.h"
#include "pictureboxaccessible.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace common {

// Every field takes part, width and font included, even those a kind does not use.
bool Primitive::operator==(const Primitive &other) const
{
    return kind == other.kind && color == other.color && width == other.width && a == other.a && b == other.b &&
        radius == other.radius && startAngle == other.startAngle && endAngle == other.endAngle && line == other.line &&
        column == other.column && text == other.text && font == other.font;
}

// The line tops start with 0, the top of the first line, so placing lines can always add to the
// last top; clear() restores this single entry.
PictureBox::PictureBox(QWidget *parent, const QString &name) : QWidget(parent), m_font(sansFont())
{
    installPictureBoxAccessibility();
    setObjectName(name);
    setAutoFillBackground(true);
    setBackColor(colour::window);
    m_lineTops.push_back(0);
}

void PictureBox::setBackColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    takeLightColours(pal, {QPalette::WindowText});
    setPalette(pal);
}

void PictureBox::setBorder(bool border)
{
    m_border = border;
    update();
}

void PictureBox::setArtwork(Artwork art)
{
    m_artwork = std::move(art);
    update();
}

QString PictureBox::text() const
{
    return lines().join(u'\n');
}

void PictureBox::setSpokenLines(std::function<QStringList()> lines)
{
    m_spokenLines = std::move(lines);
    spokenTextMayHaveChanged();
}

QString PictureBox::spokenText() const
{
    return m_spokenLines ? m_spokenLines().join(u'\n') : text();
}

bool PictureBox::isPicture() const
{
    // Text of spaces alone does not count, so a drawing with only blanks printed is still a
    // picture.
    return (m_artwork || !m_drawing.empty()) && spokenText().trimmed().isEmpty();
}

QStringList PictureBox::lines() const
{
    QStringList all = m_lines;
    if (!pendingLine().isEmpty())
        all.append(pendingLine());
    return all;
}

void PictureBox::add(Primitive primitive)
{
    // The current draw width is stamped on every primitive here, whatever width it came with, so a
    // later setDrawWidth leaves earlier drawing as it was.
    primitive.width = m_drawWidth;
    m_drawing.push_back(std::move(primitive));
    changed();
}

void PictureBox::changed()
{
    update();
    spokenTextMayHaveChanged();
}

void PictureBox::setDescription(const QString &words)
{
    m_description = words;
    spokenTextMayHaveChanged();
}

void PictureBox::spokenTextMayHaveChanged()
{
    // A handler prints line after line; a listener is told once, when it has done.
    if (m_tellPending)
        return;
    // The flag stays set until the queued call runs from the event loop, so printing ten lines in
    // one handler queues a single tellSpokenText.
    m_tellPending = true;
    QMetaObject::invokeMethod(this, &PictureBox::tellSpokenText, Qt::QueuedConnection);
}

void PictureBox::tellSpokenText()
{
    // The flag is cleared first, so a change made while telling queues another round. Only what
    // differs from the last told values is announced, and spokenChanged is emitted only if
    // something did.
    m_tellPending = false;
    const QString spoken = spokenText();
    const bool textChanged = spoken != m_spokenTold;
    const bool descriptionChanged = m_description != m_descriptionTold;
    if (!textChanged && !descriptionChanged)
        return;
    if (textChanged) {
        QAccessibleTextUpdateEvent textEvent(this, 0, m_spokenTold, spoken);
        QAccessible::updateAccessibility(&textEvent);
        QAccessibleValueChangeEvent valueEvent(this, spoken);
        QAccessible::updateAccessibility(&valueEvent);
        m_spokenTold = spoken;
    }
    if (descriptionChanged) {
        QAccessibleEvent descriptionEvent(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionEvent);
        m_descriptionTold = m_description;
    }
    emit spokenChanged();
}

void PictureBox::textPlaced(int column, const QString &text)
{
    // Text that follows on directly, with no tab between, is painted as one run, so that
    // a proportional font keeps its natural spacing.
    if (!m_drawing.empty()) {
        Primitive &last = m_drawing.back();
        // Merging needs the last primitive to be text on the line now being printed
        // (m_lines.size() indexes the unfinished line), ending exactly where this starts, in the
        // same colour and font: "AB" at column 5 then "C" at 7 become "ABC" at 5.
        if (last.kind == Primitive::Kind::Text && last.line == int(m_lines.size()) &&
            last.column + int(last.text.size()) == column && last.color == m_foreColor && last.font == m_font) {
            last.text += text;
            changed();
            return;
        }
    }
    add({.kind = Primitive::Kind::Text,
         .color = m_foreColor,
         .line = int(m_lines.size()),
         .column = column,
         .text = text,
         .font = m_font});
}

void PictureBox::lineFinished(const QString &line)
{
    m_lines.append(line);
    // A fixed height is converted with the scale in force now; otherwise only a copy of the font
    // is recorded and measured at paint time, so a later font change does not alter this line.
    if (m_lineHeight > 0)
        m_unplacedLines.push_back({toPixels(m_lineHeight), {}});
    else
        m_unplacedLines.push_back({0, m_font});
    changed();
}

void PictureBox::placeFinishedLines()
{
    for (const UnplacedLine &line : m_unplacedLines)
        m_lineTops.push_back(m_lineTops.back() +
                             (line.fixedHeight > 0 ? line.fixedHeight : QFontMetricsF(line.font).height()));
    m_unplacedLines.clear();
}

void PictureBox::addBetween(Primitive::Kind kind, QPointF a, QPointF b, const QColor &color)
{
    add({.kind = kind, .color = color, .a = a, .b = b});
}

void PictureBox::drawLine(QPointF from, QPointF to, const QColor &color)
{
    addBetween(Primitive::Kind::Line, from, to, color);
}

void PictureBox::drawFilledBox(QPointF corner1, QPointF corner2, const QColor &color)
{
    addBetween(Primitive::Kind::FilledBox, corner1, corner2, color);
}

void PictureBox::drawBoxOutline(QPointF corner1, QPointF corner2, const QColor &color)
{
    addBetween(Primitive::Kind::BoxOutline, corner1, corner2, color);
}

void PictureBox::drawArc(QPointF centre, double radius, const QColor &color, double startAngle, double endAngle)
{
    add({.kind = Primitive::Kind::Arc,
         .color = color,
         .a = centre,
         .radius = radius,
         .startAngle = startAngle,
         .endAngle = endAngle});
}

void PictureBox::drawCircle(QPointF centre, double radius, const QColor &color)
{
    add({.kind = Primitive::Kind::Circle, .color = color, .a = centre, .radius = radius});
}

void PictureBox::clear()
{
    m_drawing.clear();
    m_lines.clear();
    m_lineTops.assign(1, 0);
    m_unplacedLines.clear();
    discardPendingLine();
    changed();
}

QSize PictureBox::sizeHint() const
{
    return QSize(200, 100);
}

double PictureBox::toPixels(double units) const
{
    switch (m_scale) {
    case Scale::Twips:
        return units / twipsPerPixel;
    case Scale::Points:
        return pointsToPixels(units);
    case Scale::Pixels:
        return units;
    }
    // Reached only for a value outside the enumeration; the units are then taken unchanged.
    return units;
}

QPointF PictureBox::toPixels(QPointF point) const
{
    return QPointF(toPixels(point.x()), toPixels(point.y()));
}

QPointF PictureBox::textOrigin(const Primitive &text)
{
    placeFinishedLines();
    const QFontMetricsF metrics(text.font);
    const double top = std::size_t(text.line) < m_lineTops.size() ? m_lineTops[std::size_t(text.line)] : 0;
    // Columns are 1-based, so column 1 starts at x 0 and column 5 four average character widths
    // right; y is the baseline, the line's top plus the ascent, and a line without a top falls
    // back to 0.
    return QPointF((text.column - 1) * metrics.averageCharWidth(), top + metrics.ascent());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // Lines finished since the last paint are measured now, before any text needs its top.
    placeFinishedLines();
    QPainter painter(this);
    if (m_artwork)
        m_artwork(painter, QRectF(rect()).adjusted(2, 2, -2, -2));

    // Antialiasing is turned off only after the artwork, so the primitives are drawn with hard
    // edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Primitive &p : m_drawing) {
        QPen pen(p.color);
        pen.setWidth(p.width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (p.kind) {
        case Primitive::Kind::Text:
            painter.setFont(p.font);
            painter.drawText(textOrigin(p), p.text);
            break;
        case Primitive::Kind::Line:
            painter.drawLine(toPixels(p.a), toPixels(p.b));
            break;
        case Primitive::Kind::FilledBox:
            // Corners may come in any order; the extra pixel makes the fill cover both corners
            // like an outline, so (0,0) to (10,10) fills 11 by 11 pixels.
            painter.fillRect(QRectF(toPixels(p.a), toPixels(p.b)).normalized().adjusted(0, 0, 1, 1), p.color);
            break;
        case Primitive::Kind::BoxOutline:
            painter.drawRect(QRectF(toPixels(p.a), toPixels(p.b)).normalized());
            break;
        case Primitive::Kind::Arc: {
            if (!std::isfinite(p.startAngle) || !std::isfinite(p.endAngle) || p.startAngle == p.endAngle)
                break;
            constexpr double turn = 2 * std::numbers::pi;
            // The span is taken modulo a full turn and made positive: start 3π/2 and end π/2 give
            // -π, hence π; end minus start of exactly one turn gives 0, hence a full circle.
            double span = std::fmod(p.endAngle - p.startAngle, turn);
            if (span <= 0)
                span += turn;
            const double r = toPixels(p.radius);
            const QPointF c = toPixels(p.a);
            const QRectF bounds(c.x() - r, c.y() - r, 2 * r, 2 * r);
            const auto sixteenths = [](double radians) {
                // QPainter measures arc angles in sixteenths of a degree, counter-clockwise from
                // three o'clock, so π/2 becomes 1440.
                return int(std::lround(radians * 180 / std::numbers::pi * 16));
            };
            painter.drawArc(bounds, sixteenths(std::fmod(p.startAngle, turn)), sixteenths(span));
            break;
        }
        case Primitive::Kind::Circle: {
            const double r = toPixels(p.radius);
            const QPointF c = toPixels(p.a);
            painter.drawEllipse(c, r, r);
            break;
        }
        }
    }
    if (m_border) {
        painter.setPen(QPen(colour::outline));
        painter.setBrush(Qt::NoBrush);
        // The border is drawn last, over the drawing; shrinking the rectangle by one keeps its
        // right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace common
