// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/artwork.h"
#include "common/ui/fonts.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include "drawnshapes.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetricsF>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

using namespace common;

namespace {

// The bands of rows that hold ink, top and bottom (both included), from the top down.
std::vector<std::pair<int, int>> inkBands(const QImage &image)
{
    // Rows with ink next to each other merge into one band. For example, ink in rows 3 to 5, none
    // in 6 and ink in 8 gives (3, 5) and (8, 8).
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inBand)
            bands.emplace_back(y, y);
        else if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

double heightOf(const QFont &font)
{
    // The line height the font's metrics give, used as the expected height of each printed line.
    return QFontMetricsF(font).height();
}

} // namespace

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void keepsItsPrintedLinesAsText();
    void aScreenReaderReadsThePrintedLines();
    void aBoxReadWithOthersSpeaksTheLinesItIsGiven();
    void aScreenReaderKnowsAPictureFromAText_data();
    void aScreenReaderKnowsAPictureFromAText();
    void aScreenReaderIsToldOnceOfAllTheChangesOfAHandler();
    void drawingIsKeptInOrder();
    void textIsPaintedInRunsStartingAtTabs();
    void clearRemovesTextAndDrawing();
    void linesPrintedWhileHiddenShowInTheirOwnFonts();
    void paintsWhatItHolds();
    void arcWithEqualAnglesDrawsNothingAndBadAnglesDoNotFail();
};

void TestPictureBox::keepsItsPrintedLinesAsText()
{
    PictureBox box(nullptr, u"Picture2"_s);
    QCOMPARE(box.objectName(), u"Picture2"_s);
    // Tab {20} pads the text with spaces up to column 20. A number is printed with a space on each
    // side, so 150 followed by "kcal" becomes " 150 kcal".
    box.line(u"energy", Tab {20}, 150, u"kcal");
    box.line(Tab {20}, 627, u"kJ");
    // put() adds text without ending the line. text() joins the lines with "\n" and adds none at
    // the end.
    box.put(u"pending");
    QCOMPARE(box.text(), u"energy              150 kcal\n                    627 kJ\npending"_s);
    QCOMPARE(box.property("text").toString(), box.text());
    // The unfinished line from put() counts as the third line.
    QCOMPARE(box.lines().size(), 3);
}

void TestPictureBox::aScreenReaderReadsThePrintedLines()
{
    PictureBox box(nullptr, u"Picture1"_s);
    // The number 1 after the text's own trailing space becomes "  1 ", with a space before the
    // number and one after it.
    box.line(u"Summary of meal ", 1);
    box.line(u"energy", Tab {20}, 150, u"kcal");
    box.put(u"pending");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface && iface->textInterface());
    // Never the object name: a box the window has not named has no name.
    QCOMPARE(iface->text(QAccessible::Name), QString());
    box.setAccessibleName(u"meal summary"_s);
    QCOMPARE(iface->text(QAccessible::Name), u"meal summary"_s);

    const QString all = u"Summary of meal  1 \nenergy              150 kcal\npending"_s;
    QAccessibleTextInterface *text = iface->textInterface();
    QCOMPARE(text->characterCount(), int(all.size()));
    QCOMPARE(text->text(0, text->characterCount()), all);
    QCOMPARE(iface->text(QAccessible::Value), all);
    int start = -1;
    int end = -1;
    // Asking at the offset of "150" returns the whole second line. start and end mark where that
    // line sits in the full text.
    const QString second = text->textAtOffset(int(all.indexOf(u"150")), QAccessible::LineBoundary, &start, &end);
    QCOMPARE(second.trimmed(), u"energy              150 kcal"_s);
    QCOMPARE(all.mid(start, end - start), second);
    // Offsets beyond the text give what there is, and nothing past its end.
    QCOMPARE(text->text(int(all.size()) - 7, int(all.size()) + 20), u"pending"_s);
    // A range that starts past the end gives an empty string.
    QCOMPARE(text->text(int(all.size()) + 5, int(all.size()) + 9), QString());
}

void TestPictureBox::aBoxReadWithOthersSpeaksTheLinesItIsGiven()
{
    PictureBox values(nullptr, u"Picture2"_s);
    PictureBox percentages(nullptr, u"Picture4"_s);
    values.line(u"protein 4.7 g");
    percentages.line(u"9.4% DV");
    // The spoken text comes from the function given here and not from the box's own lines.
    values.setSpokenLines(
        [&] { return QStringList {values.lines().value(0) + u"  "_s + percentages.lines().value(0)}; });
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&values);
    QCOMPARE(iface->textInterface()->text(0, -1), u"protein 4.7 g  9.4% DV"_s);
    QCOMPARE(iface->text(QAccessible::Value), u"protein 4.7 g  9.4% DV"_s);
    // What the screen shows and prints stays the box's own.
    QCOMPARE(values.text(), u"protein 4.7 g"_s);
}

void TestPictureBox::aScreenReaderKnowsAPictureFromAText_data()
{
    QTest::addColumn<bool>("artwork");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("described");
    // The roles are kept as ints so that they fit an int column. Artwork or a drawing without text
    // makes the box a Graphic. With text, the box is StaticText, and the text is its description
    // unless a description is set.
    const int graphic = QAccessible::Graphic;
    const int staticText = QAccessible::StaticText;
    QTest::newRow("an empty box") << false << false << QString() << QString() << staticText << QString();
    QTest::newRow("a picture") << true << false << QString() << QString() << graphic << QString();
    QTest::newRow("a chart") << false << true << QString() << u"weight 67 kg"_s << graphic << u"weight 67 kg"_s;
    QTest::newRow("a chart with its text")
        << false << true << u"energy"_s << u"energy from fat 35 %"_s << staticText << u"energy from fat 35 %"_s;
    QTest::newRow("a text") << false << false << u"energy"_s << QString() << staticText << u"energy"_s;
}

void TestPictureBox::aScreenReaderKnowsAPictureFromAText()
{
    QFETCH(bool, artwork);
    QFETCH(bool, drawing);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(int, role);
    QFETCH(QString, described);
    PictureBox box;
    if (artwork)
        box.setArtwork(common::artwork(u"cart"_s));
    if (drawing)
        box.drawLine({0, 0}, {10, 10}, Qt::red);
    if (!text.isEmpty())
        box.line(text);
    box.setDescription(description);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Description), described);
}

void TestPictureBox::aScreenReaderIsToldOnceOfAllTheChangesOfAHandler()
{
    PictureBox box;
    QSignalSpy told(&box, &PictureBox::spokenChanged);
    box.line(u"first");
    box.line(u"second");
    box.drawLine({0, 0}, {10, 10}, Qt::red);
    // Nothing is told at once. The changes are gathered and reported as one notice once the event
    // loop runs, which QTRY_COMPARE lets it do.
    QCOMPARE(told.count(), 0);
    QTRY_COMPARE(told.count(), 1);

    // A drawing that leaves the text as it was tells nothing; a new description does.
    box.drawLine({0, 0}, {20, 20}, Qt::red);
    // Lets any pending notice arrive, so that the count of 1 shows the second drawing told
    // nothing.
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 1);
    box.setDescription(u"a line"_s);
    // Two descriptions set in a row make one notice, not two.
    box.setDescription(u"two lines"_s);
    QTRY_COMPARE(told.count(), 2);

    // Cleared and printed again the same, the text has not changed for a listener.
    box.clear();
    box.line(u"first");
    box.line(u"second");
    QCoreApplication::processEvents();
    // The clear followed by the same two lines leaves the text as it was, so no notice comes.
    QCOMPARE(told.count(), 2);
    box.clear();
    QTRY_COMPARE(told.count(), 3);
}

void TestPictureBox::drawingIsKeptInOrder()
{
    PictureBox box;
    // Coordinates here are in points; the shapes are recorded in the order drawn.
    box.setScale(PictureBox::Scale::Points);
    box.drawFilledBox({170, 0.5}, {240, 9}, colour::silver);
    box.drawLine({170, 0}, {240, 0}, colour::white);
    box.drawArc({330, 30}, 15, colour::green, 0, std::numbers::pi);
    box.drawCircle({330, 30}, 15, colour::black);
    box.setDrawWidth(3);
    box.drawBoxOutline({5, 88}, {15, 96}, colour::black);
    box.line(u"text is kept apart from shapes");
    const std::vector<Primitive> shapes = fixture::shapes(box);
    QCOMPARE(shapes.size(), std::size_t(5));
    QCOMPARE(shapes[0].kind, Primitive::Kind::FilledBox);
    // colour::silver is recorded as (192, 192, 192).
    QCOMPARE(shapes[0].color, QColor(192, 192, 192));
    QCOMPARE(shapes[1].kind, Primitive::Kind::Line);
    QCOMPARE(shapes[2].kind, Primitive::Kind::Arc);
    QCOMPARE(shapes[2].endAngle, std::numbers::pi);
    QCOMPARE(shapes[3].kind, Primitive::Kind::Circle);
    QCOMPARE(shapes[4].kind, Primitive::Kind::BoxOutline);
    // The draw width is 1 until setDrawWidth(3), and applies only to shapes drawn after it.
    QCOMPARE(shapes[3].width, 1);
    QCOMPARE(shapes[4].width, 3);
    // drawing() also holds the printed text, as a sixth entry placed after the shapes.
    QCOMPARE(box.drawing().size(), std::size_t(6));
    QCOMPARE(box.drawing().back().kind, Primitive::Kind::Text);
}

void TestPictureBox::textIsPaintedInRunsStartingAtTabs()
{
    PictureBox box;
    // Everything before the tab joins into one run at column 1. The tab starts a new run at column
    // 20, holding " 140 " followed by "g".
    box.line(u"1514", u"  ", u"Chicken", Tab {20}, 140, u"g");
    box.setForeColor(Qt::blue);
    box.line(u"in blue ", u"all along");
    std::vector<Primitive> runs;
    for (const Primitive &p : box.drawing())
        runs.push_back(p);
    QCOMPARE(runs.size(), std::size_t(3));
    QCOMPARE(runs[0].text, u"1514  Chicken"_s);
    QCOMPARE(runs[0].column, 1);
    QCOMPARE(runs[1].text, u" 140 g"_s);
    QCOMPARE(runs[1].column, 20);
    QCOMPARE(runs[2].line, 1);
    QCOMPARE(runs[2].color, QColor(Qt::blue));
}

void TestPictureBox::clearRemovesTextAndDrawing()
{
    PictureBox box;
    box.line(u"something");
    box.drawLine({0, 0}, {10, 10}, Qt::red);
    box.put(u"half a line");
    box.clear();
    QCOMPARE(box.text(), QString());
    QVERIFY(box.drawing().empty());
    // The print column goes back to 1, the first column.
    QCOMPARE(box.currentColumn(), 1);
    box.line(u"again");
    QCOMPARE(box.text(), u"again"_s);
}

void TestPictureBox::linesPrintedWhileHiddenShowInTheirOwnFonts()
{
    // A box printed into while hidden, whose font then changes, shows each line where its
    // own font put it once it is shown; a clear forgets the lines before it.
    QWidget window;
    window.resize(400, 300);
    auto *box = new PictureBox(&window);
    box->setScale(PictureBox::Scale::Pixels);
    box->setGeometry(0, 0, 400, 300);
    // The box is hidden while it is printed into, so the lines are laid out before anything is
    // painted.
    box->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QFont big = sansFont(24);
    const QFont small = sansFont(7.5);
    box->setTextFont(sansFont(30));
    box->line(u"Forgotten");
    box->line(u"Forgotten");
    // Lines printed before the clear in size 30 must leave no ink.
    box->clear();
    box->setTextFont(big);
    box->line(u"Big");
    box->setTextFont(small);
    box->line(u"small");
    // Line height 40 sets how far the line after "fixed" starts below it. Setting it back to 0
    // restores the font's own height.
    box->setLineHeight(40);
    box->line(u"fixed");
    box->setLineHeight(0);
    box->line(u"after");
    // A font set after the last line must not move or resize the lines already printed.
    box->setTextFont(sansFont(30));

    box->show();
    const std::vector<std::pair<int, int>> bands = inkBands(box->grab().toImage());
    // Four bands of ink: "Big", "small", "fixed" and "after".
    QCOMPARE(bands.size(), std::size_t(4));

    // Each line starts below the lines before it. For example, "after" starts at big + small + 40,
    // because "fixed" took the fixed height of 40.
    const double tops[] = {0, heightOf(big), heightOf(big) + heightOf(small), heightOf(big) + heightOf(small) + 40};
    const double heights[] = {heightOf(big), heightOf(small), heightOf(small), heightOf(small)};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Each band must lie inside its line's slot. floor and ceil allow for font heights that
        // are not whole pixels.
        QVERIFY2(bands[i].first >= std::floor(tops[i]) && bands[i].second <= std::ceil(tops[i] + heights[i]),
                 qPrintable(u"line %1 inks rows %2 to %3"_s.arg(i).arg(bands[i].first).arg(bands[i].second)));
    }
    // Each line's letters are of its own size.
    QVERIFY(bands[0].second - bands[0].first + 1 > heightOf(small));
    for (std::size_t i = 1; i < bands.size(); ++i)
        QVERIFY(bands[i].second - bands[i].first + 1 <= std::ceil(heightOf(small)));
}

void TestPictureBox::paintsWhatItHolds()
{
    PictureBox box;
    box.resize(200, 100);
    box.setScale(PictureBox::Scale::Pixels);
    box.drawFilledBox({10, 10}, {50, 50}, QColor(255, 0, 0));
    box.line(u"x");
    const QImage image = box.grab().toImage();
    // (30, 30) lies inside the red box, which spans 10 to 50. (150, 80) lies away from both the
    // box and the "x" at the top-left, so it is background white.
    QCOMPARE(image.pixelColor(30, 30), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(150, 80), QColor(255, 255, 255));
}

void TestPictureBox::arcWithEqualAnglesDrawsNothingAndBadAnglesDoNotFail()
{
    PictureBox box;
    box.resize(100, 100);
    box.setScale(PictureBox::Scale::Pixels);
    // When the start and end angles are equal, no pixel of the arc's blue appears.
    box.drawArc({50, 50}, 20, QColor(0, 0, 255), 1.0, 1.0);
    QImage image = box.grab().toImage();
    bool anyBlue = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            anyBlue = anyBlue || image.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY(!anyBlue);
    // Angles beyond 0 to 2π, and a NaN start angle, must still leave the box able to paint an
    // image.
    box.drawArc({50, 50}, 20, QColor(0, 0, 255), -0.5, 7.5);
    box.drawArc({50, 50}, 20, QColor(0, 0, 255), std::nan(""), 1.0);
    image = box.grab().toImage();
    QVERIFY(!image.isNull());
}

QTEST_MAIN(TestPictureBox)
#include "test_picturebox.moc"
