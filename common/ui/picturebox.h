// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../text/textoutput.h"
#include "artwork.h"
#include "look.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <vector>

namespace common {

/// One item of a picture box's persistent image.
struct Primitive {
    enum class Kind { Text, Line, FilledBox, BoxOutline, Arc, Circle };
    Kind kind = Kind::Text;
    QColor color {};
    // The width of lines, arcs and outlines, in pixels.
    int width = 1;
    // Line and boxes: the two points or corners. Arc and circle: a is the centre.
    QPointF a {};
    QPointF b {};
    double radius = 0;
    double startAngle = 0; // radians, 0 pointing right, counter-clockwise
    double endAngle = 0;
    // Text: the line (from 0), the 1-based column, the text and its font.
    int line = 0;
    int column = 0;
    QString text {};
    QFont font {};

    bool operator==(const Primitive &other) const;
};

/// A box that takes printed text in lines at tab columns and a persistent drawing of
/// lines, boxes, arcs and circles, painted in the order they were made. It keeps its
/// printed lines: `text` joins them with "\n", for tests and screen readers alike. A
/// screen reader finds it by its accessible name (set by the window: what the box holds or
/// what its picture shows), reads its lines through the text interface and, for a chart,
/// its values in words as the description; it is told of each change of either.
class PictureBox : public QWidget, public TextOutput {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    /// The unit of drawing coordinates.
    enum class Scale { Twips, Points, Pixels };

    explicit PictureBox(QWidget *parent = nullptr, const QString &name = {});

    void setBackColor(const QColor &color);
    void setForeColor(const QColor &color) { m_foreColor = color; }
    QColor foreColor() const { return m_foreColor; }
    /// The font of text printed from now on.
    void setTextFont(const QFont &font) { m_font = font; }
    QFont textFont() const { return m_font; }
    void setBorder(bool border);
    bool hasBorder() const { return m_border; }
    /// The width in pixels of lines, arcs and outlines drawn from now on.
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }
    void setScale(Scale scale) { m_scale = scale; }
    /// Fixes the height of a text line, in the drawing unit; 0 takes the font's height.
    void setLineHeight(double height) { m_lineHeight = height; }
    /// A decorative picture painted under everything else.
    void setArtwork(Artwork art);

    /// The printed lines, joined by "\n", with a line not yet ended last.
    QString text() const;
    /// The lines a screen reader reads in place of the printed ones, for a box that is read
    /// with others beside it; they are asked for each time they are read.
    void setSpokenLines(std::function<QStringList()> lines);
    /// What a screen reader reads: the printed lines, or those of setSpokenLines.
    QString spokenText() const;
    /// What a chart shows, in words, as a screen reader describes the box.
    void setDescription(const QString &words);
    QString description() const { return m_description; }
    /// Tells a screen reader that the spoken text may have changed, as the box does by itself
    /// when its own lines or its description change; once for all the changes of a handler.
    void spokenTextMayHaveChanged();
    /// Whether the box holds a picture or a drawing and no text.
    bool isPicture() const;
    QStringList lines() const;
    const std::vector<Primitive> &drawing() const { return m_drawing; }
    /// Where a text of the drawing is painted: the left end of its baseline, in pixels. It
    /// measures the fonts of the lines finished so far, as the paint does.
    QPointF textOrigin(const Primitive &text);

    void drawLine(QPointF from, QPointF to, const QColor &color);
    /// The rectangle between two corners, filled and bordered in the colour.
    void drawFilledBox(QPointF corner1, QPointF corner2, const QColor &color);
    void drawBoxOutline(QPointF corner1, QPointF corner2, const QColor &color);
    /// An arc drawn counter-clockwise from the start to the end angle; nothing when equal.
    void drawArc(QPointF centre, double radius, const QColor &color, double startAngle, double endAngle);
    void drawCircle(QPointF centre, double radius, const QColor &color);

    /// Clears the printed text and the drawing.
    void clear();

    QSize sizeHint() const override;

signals:
    /// The spoken text or the description changed, and a screen reader was told; once
    /// for all the changes that one handler made.
    void spokenChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void lineFinished(const QString &line) override;
    void textPlaced(int column, const QString &text) override;

private:
    double toPixels(double units) const;
    QPointF toPixels(QPointF point) const;
    void placeFinishedLines();
    void add(Primitive primitive);
    void addBetween(Primitive::Kind kind, QPointF a, QPointF b, const QColor &color);
    void changed();
    void tellSpokenText();

    std::vector<Primitive> m_drawing;
    QStringList m_lines;
    std::vector<double> m_lineTops; // in pixels, one per placed line, then the next line's
    // The fonts of lines finished but not yet placed, or no font where the line height is
    // fixed: a font is measured only when the box is first painted, as measuring loads it.
    struct UnplacedLine {
        double fixedHeight = 0; // in pixels; 0 takes the font's height
        QFont font;
    };
    std::vector<UnplacedLine> m_unplacedLines;
    QColor m_foreColor = colour::text;
    QFont m_font;
    Scale m_scale = Scale::Twips;
    double m_lineHeight = 0;
    int m_drawWidth = 1;
    bool m_border = false;
    Artwork m_artwork;
    std::function<QStringList()> m_spokenLines;
    QString m_description;
    QString m_spokenTold;
    QString m_descriptionTold;
    bool m_tellPending = false;
};

} // namespace common
