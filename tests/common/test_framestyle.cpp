// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/framestyle.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One frame to draw. Tests usually give only the title, size and background, leaving the frame
// uncheckable and in the default sans font.
struct FrameCase {
    QString title;
    QSize size;
    QColor background;
    bool checkable = false;
    QFont font = common::sansFont();
};

QImage render(const FrameCase &c, QStyle *style)
{
    // makeFrame gets no parent, so the unique_ptr alone deletes the frame once it has been
    // grabbed.
    std::unique_ptr<QGroupBox> frame(common::makeFrame(nullptr, u"Frame1"_s, c.title, c.background));
    // The style is set before grab so that the given style draws the frame.
    frame->setStyle(style);
    frame->setFont(c.font);
    frame->setCheckable(c.checkable);
    frame->resize(c.size);
    return frame->grab().toImage();
}

// The image format plugins that this process has loaded.
QStringList loadedImagePlugins()
{
    // This reads Linux's per-process memory map; each mapped file under an imageformats directory
    // is a plugin in use.
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {u"(no /proc/self/maps)"_s};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins.append(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
    // One library appears on several mapped segments, so its path would otherwise repeat.
    plugins.removeDuplicates();
    return plugins;
}

// Whether two colours differ by no more than the given steps of any channel.
bool nearly(QRgb a, QRgb b, int steps = 1)
{
    // This is the largest difference across all four channels, alpha included: 0xffe4e4e4 against
    // 0xffe5e4e3 differs by 1.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))}) <= steps;
}

QString colourAt(const QImage &image, QPoint p)
{
    // The pixel is printed as 8 zero-padded hex digits, alpha first.
    return u"pixel %1,%2: %3"_s.arg(p.x()).arg(p.y()).arg(image.pixel(p), 8, 16, QChar(u'0'));
}

// Where the two images differ most, when they differ by more than one step of a colour
// channel: the rounding of translucent colours may differ by one, which no eye sees.
QString visibleDifference(const QImage &ours, const QImage &theirs)
{
    // The sizes are compared first, because the pixel loop indexes both images with ours' size.
    if (ours.size() != theirs.size())
        return u"size %1x%2 against %3x%4"_s.arg(ours.width())
            .arg(ours.height())
            .arg(theirs.width())
            .arg(theirs.height());
    int worst = 0;
    QPoint where;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            // The strict > keeps the first pixel with the largest difference.
            if (d > worst) {
                worst = d;
                where = QPoint(x, y);
            }
        }
    // A difference of one step is tolerated, so only larger differences are reported.
    if (worst <= 1)
        return {};
    return u"pixel %1,%2: %3 against %4"_s.arg(where.x())
        .arg(where.y())
        .arg(ours.pixel(where), 8, 16, QChar(u'0'))
        .arg(theirs.pixel(where), 8, 16, QChar(u'0'));
}

} // namespace

class TestFrameStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First: the plugins are checked before any frame is drawn the Fusion way.
    void drawsFramesWithoutAnImageFile();
    void drawsTheFrameLook_data();
    void drawsTheFrameLook();
    void leavesTinyFramesToTheStyle();
    void otherStylesDrawTheirOwnFrames();

private:
    // A plain Fusion style to compare against, beside FrameStyle wrapping a separately created
    // Fusion; the two never share one instance.
    std::unique_ptr<QStyle> fusion;
    std::unique_ptr<common::FrameStyle> ours;
};

void TestFrameStyle::initTestCase()
{
    // The application font is set before any style exists, so every frame renders in the same sans
    // font.
    QApplication::setFont(common::sansFont());
    fusion.reset(QStyleFactory::create(u"Fusion"_s));
    ours = std::make_unique<common::FrameStyle>(QStyleFactory::create(u"Fusion"_s));
    QVERIFY(fusion);
}

void TestFrameStyle::drawsFramesWithoutAnImageFile()
{
    // The list is checked both before and after drawing, so a plugin loaded by the drawing would
    // show up in the second comparison.
    QCOMPARE(loadedImagePlugins(), QStringList());
    const QImage titled = render({u"Compare nutrients with:"_s, {416, 144}, QColor(255, 255, 192)}, ours.get());
    const QImage untitled = render({QString(), {128, 184}, QColor(255, 224, 192)}, ours.get());
    // A frame was drawn: its outline darkens the background at the left edge.
    QCOMPARE(untitled.pixelColor(60, 1), QColor(255, 224, 192));
    // Column 1 of both frames, below the top of the outline, is darker than the background's full
    // red; (60,1) lies above the untitled outline, which starts at row 4.
    QVERIFY(untitled.pixelColor(1, 60).red() < 255);
    QVERIFY(titled.pixelColor(1, 80).red() < 255);
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void TestFrameStyle::drawsTheFrameLook_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("fontSize");
    // The outline's outer edges; what is drawn above the frame (the title, or a check box).
    QTest::addColumn<QRect>("outline");
    QTest::addColumn<QRect>("above");
    QTest::addColumn<QColor>("outlineColour");
    QTest::addColumn<QColor>("insideColour");

    // edges builds a rectangle from inclusive corner points, whereas the above column uses x, y,
    // width and height.
    auto edges = [](int left, int top, int right, int bottom) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    QTest::newRow("titled") << u"Compare nutrients with:"_s << QSize(416, 144) << QColor(255, 255, 192) << false << 8
                            << edges(1, 18, 415, 143) << QRect(0, 3, 115, 10) << QColor(0xe4, 0xe4, 0xb1)
                            << QColor(0xfc, 0xfc, 0xbe);
    QTest::newRow("untitled") << QString() << QSize(128, 184) << QColor(255, 224, 192) << false << 8
                              << edges(1, 4, 127, 183) << QRect() << QColor(0xe4, 0xcb, 0xb1)
                              << QColor(0xfc, 0xdd, 0xbe);
    QTest::newRow("untitled, white") << QString() << QSize(300, 60) << QColor(Qt::white) << false << 8
                                     << edges(1, 4, 299, 59) << QRect() << QColor(0xe4, 0xe4, 0xe4)
                                     << QColor(0xfc, 0xfc, 0xfc);
    QTest::newRow("titled, cyan") << u"You may use one of these two databases"_s << QSize(433, 121)
                                  << QColor(0, 255, 255) << false << 8 << edges(1, 18, 432, 120) << QRect(0, 3, 201, 10)
                                  << QColor(0x17, 0xe4, 0xe4) << QColor(0x00, 0xfc, 0xfc);
    // A 16-point title moves the outline's top from row 18 down to row 27.
    QTest::newRow("titled in a large font")
        << u"Protein"_s << QSize(200, 120) << QColor(255, 255, 0) << false << 16 << edges(1, 27, 199, 119)
        << QRect(1, 5, 65, 15) << QColor(0xe4, 0xe4, 0x17) << QColor(0xfc, 0xfc, 0x00);
    // Even with no title, a check box sits above the frame and pushes the outline down to row 18.
    QTest::newRow("untitled, checkable") << QString() << QSize(160, 90) << QColor(Qt::white) << true << 8
                                         << edges(1, 18, 159, 89) << QRect(1, 0, 14, 14) << QColor(0xe4, 0xe4, 0xe4)
                                         << QColor(0xfc, 0xfc, 0xfc);
    // 13 by 16 is still drawn by FrameStyle, while the 10 by 10 frame below is left to Fusion.
    QTest::newRow("smallest drawn by hand")
        << QString() << QSize(13, 16) << QColor(Qt::white) << false << 8 << edges(1, 4, 12, 15) << QRect()
        << QColor(0xe4, 0xe4, 0xe4) << QColor(0xfc, 0xfc, 0xfc);
}

// The frame the programs show, whatever the version of Qt's own style: a one-pixel grey outline
// with rounded corners at the box's edges, below the title, a faintly shaded inside, and the
// title in the text colour above it.
void TestFrameStyle::drawsTheFrameLook()
{
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QColor, background);
    QFETCH(bool, checkable);
    QFETCH(int, fontSize);
    QFETCH(QRect, outline);
    QFETCH(QRect, above);
    QFETCH(QColor, outlineColour);
    QFETCH(QColor, insideColour);
    const QImage drawn = render({title, size, background, checkable, common::sansFont(fontSize)}, ours.get());
    QCOMPARE(drawn.size(), size);

    // Every pixel of the outline between its rounded corners, and none beside it.
    QList<QPoint> ring;
    // Three pixels are skipped at each end of every side, because the rounded corners lie there.
    for (int x = outline.left() + 3; x <= outline.right() - 3; ++x)
        ring << QPoint(x, outline.top()) << QPoint(x, outline.bottom());
    for (int y = outline.top() + 3; y <= outline.bottom() - 3; ++y)
        ring << QPoint(outline.left(), y) << QPoint(outline.right(), y);
    for (const QPoint &p : ring)
        QVERIFY2(nearly(drawn.pixel(p), outlineColour.rgba()), qPrintable(colourAt(drawn, p)));
    // The outline's corner pixel must not have the outline colour, since the corner is rounded
    // off.
    QVERIFY2(!nearly(drawn.pixel(outline.topLeft()), outlineColour.rgba()), "the corner is square");
    // Column 0, from the outline's top to the bottom, stays background: the outline starts at x =
    // 1.
    for (int y = outline.top(); y < size.height(); ++y)
        QVERIFY2(nearly(drawn.pixel(0, y), background.rgba()), qPrintable(colourAt(drawn, {0, y})));
    const QPoint centre = outline.center();
    QVERIFY2(nearly(drawn.pixel(centre), insideColour.rgba()), qPrintable(colourAt(drawn, centre)));

    // Above the frame the background, but for the title: where it stands and in the text colour.
    QRect ink;
    QRgb darkest = background.rgba();
    // Every non-background pixel above the outline widens ink, and ink must equal the expected
    // rectangle exactly; with no title or box, both ink and above stay null.
    for (int y = 0; y < outline.top(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (drawn.pixel(x, y) != background.rgba()) {
                ink |= QRect(x, y, 1, 1);
                darkest = qGray(drawn.pixel(x, y)) < qGray(darkest) ? drawn.pixel(x, y) : darkest;
            }
    QCOMPARE(ink, above);
    // The darkest title pixel may differ from the palette's text colour by up to 2 steps.
    if (!above.isNull())
        QVERIFY2(nearly(darkest, QApplication::palette().color(QPalette::WindowText).rgba(), 2),
                 qPrintable(u"the title's darkest pixel is %1"_s.arg(darkest, 8, 16, QChar(u'0'))));
}

void TestFrameStyle::leavesTinyFramesToTheStyle()
{
    // At 10 by 10, FrameStyle must draw exactly as plain Fusion does, within one step.
    const FrameCase tiny {QString(), {10, 10}, QColor(Qt::white)};
    const QString difference = visibleDifference(render(tiny, ours.get()), render(tiny, fusion.get()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestFrameStyle::otherStylesDrawTheirOwnFrames()
{
    std::unique_ptr<QStyle> windows(QStyleFactory::create(u"Windows"_s));
    QVERIFY(windows);
    // Wrapping the Windows style must leave its frames as Windows draws them, for both a titled
    // and an untitled frame.
    common::FrameStyle wrapped(QStyleFactory::create(u"Windows"_s));
    for (const FrameCase &c : {FrameCase {u"Compare nutrients with:"_s, {416, 144}, QColor(255, 255, 192)},
                               FrameCase {QString(), {128, 184}, QColor(255, 224, 192)}}) {
        const QString difference = visibleDifference(render(c, &wrapped), render(c, windows.get()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// Unlike the field reader tests, these need an application object to create and grab widgets.
QTEST_MAIN(TestFrameStyle)
#include "test_framestyle.moc"
