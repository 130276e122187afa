// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/textroom.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString shortText = u"385 g of Apple"_s;
const QString longName = u"Home-made chicken and leek casserole with mushrooms, new potatoes, carrot, gravy"_s;

// A label of the analysis window: bold, centred, one line high in a window of its own.
struct Place {
    QWidget window;
    // The label has the window as its parent, so Qt deletes it along with the window.
    QLabel *label = new QLabel(&window);

    explicit Place(const QString &text)
    {
        window.resize(800, 600);
        label->setFont(common::boldFont());
        label->setAlignment(Qt::AlignCenter);
        label->setText(text);
    }
};

const QRect given(120, 0, 3000, 255); // twips: 8, 0, 200 x 17 pixels

} // namespace

class TestTextRoom : public QObject {
    Q_OBJECT

private slots:
    void growingDownKeepsThePlaceAndTheWidth_data();
    void growingDownKeepsThePlaceAndTheWidth();
    void wideningKeepsThePlaceAndTheHeightWhileOneLineHoldsTheText_data();
    void wideningKeepsThePlaceAndTheHeightWhileOneLineHoldsTheText();
};

void TestTextRoom::growingDownKeepsThePlaceAndTheWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taller");
    QTest::newRow("a short text stays as laid out") << shortText << false;
    QTest::newRow("a long name wraps below") << (u"1999 ml of "_s + longName) << true;
}

void TestTextRoom::growingDownKeepsThePlaceAndTheWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, taller);
    Place place(text);
    // The checks below require the label to keep its laid-out top-left and width. Its height must
    // grow only when the text wraps, and never be less than heightForWidth.
    common::placeGrowingDown(place.label, given);
    const QRect laidOut = common::twipsRect(given.x(), given.y(), given.width(), given.height());
    QCOMPARE(place.label->geometry().topLeft(), laidOut.topLeft());
    QCOMPARE(place.label->width(), laidOut.width());
    QCOMPARE(place.label->height() > laidOut.height(), taller);
    QVERIFY(place.label->height() >= place.label->heightForWidth(place.label->width()));
    // Shorter again, it takes its laid-out size back.
    place.label->setText(shortText);
    common::placeGrowingDown(place.label, given);
    QCOMPARE(place.label->geometry(), laidOut);
}

void TestTextRoom::wideningKeepsThePlaceAndTheHeightWhileOneLineHoldsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rightLimit"); // twips
    QTest::addColumn<bool>("wider");
    QTest::addColumn<bool>("taller");
    QTest::newRow("a short text stays as laid out") << shortText << 9480 << false << false;
    QTest::newRow("a long name widens it on one line") << longName << 9480 << true << false;
    // The lower limit cannot hold the long name on one line, so the label widens up to the limit
    // and then wraps.
    QTest::newRow("wider than the limit, it wraps at the limit") << longName << 4800 << true << true;
}

void TestTextRoom::wideningKeepsThePlaceAndTheHeightWhileOneLineHoldsTheText()
{
    QFETCH(QString, text);
    QFETCH(int, rightLimit);
    QFETCH(bool, wider);
    QFETCH(bool, taller);
    Place place(text);
    common::placeWidening(place.label, given, rightLimit);
    const QRect laidOut = common::twipsRect(given.x(), given.y(), given.width(), given.height());
    const QRect now = place.label->geometry();
    QCOMPARE(now.topLeft(), laidOut.topLeft());
    QCOMPARE(now.width() > laidOut.width(), wider);
    QCOMPARE(now.height() > laidOut.height(), taller);
    // However far it widens, the right edge stays left of the limit once that limit is converted
    // to pixels.
    QVERIFY(now.right() < common::twipsToPixels(rightLimit));
    // The whole text within the label, on one line where it does not grow down.
    const QRect needed = place.label->fontMetrics().boundingRect(
        place.label->contentsRect(), int(Qt::AlignCenter) | (taller ? Qt::TextWordWrap : 0), text);
    QVERIFY(place.label->contentsRect().contains(needed));
}

// QTEST_MAIN is used here rather than the appless form, because labels and windows need an
// application object.
QTEST_MAIN(TestTextRoom)
#include "test_textroom.moc"
