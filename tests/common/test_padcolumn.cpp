// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/geometry.h"
#include "common/ui/padcolumn.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using namespace common;
using namespace Qt::StringLiterals;

// Registers PadReaction with the meta-type system so that QTest::addColumn<PadReaction> and QFETCH
// can carry it through the data rows of clickReportsThePlace_data.
Q_DECLARE_METATYPE(common::PadReaction)

namespace {

// The box a column's buttons stand in.
QWidget *boxOf(const PadColumn &column)
{
    // Takes the first button's parent as the column's box, so it needs a column with at least one
    // button; every column built in this file has one.
    return column.option(0)->parentWidget();
}

// A shown window with one pad column of digits 0 to 3 in it; picks keeps what the
// column reported, in order.
struct PadWindow {
    // Builds one column in the window. optionNumbers(14, 4) numbers the buttons 14 to 17, so their
    // object names run from Option14 to Option17. digitCaptions(4, 1) adds one zero to each digit,
    // giving captions 00, 10, 20 and 30. The callback appends each reported place, which is the
    // index 0 to 3 and not the option number, to picks. The lambda captures this, so a PadWindow
    // has to stay where it was built.
    explicit PadWindow(PadReaction reaction = PadReaction::WhenSelected, std::optional<QColor> frame = {})
        : column(&window,
                 PadColumnSpec {.name = u"tensColumn"_s,
                                .numbers = optionNumbers(14, 4),
                                .captions = digitCaptions(4, 1),
                                .layout = {.left = 120, .top = 240, .width = 900},
                                .frame = frame,
                                .reaction = reaction},
                 &window, [this](int place) { picks.append(place); })
    {
        // Gives the window room for the column before show() maps it.
        window.resize(400, 300);
    }

    bool show()
    {
        window.show();
        // Tests wrap this in QVERIFY, so no click is sent until the window is exposed and active
        // and can take mouse input.
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
    }

    // Clicks at a fixed point near the top-left of the button, not at its centre; the other tests
    // in this file use the same point.
    void click(int place) { QTest::mouseClick(column.option(place), Qt::LeftButton, {}, QPoint(6, 8)); }

    // Declared before column so that the window is built before the column is given &window, and
    // is destroyed after it.
    QWidget window;
    PadColumn column;
    // Places reported by the column, in the order they came.
    QList<int> picks;
};

} // namespace

class TestPadColumn : public QObject {
    Q_OBJECT

private slots:
    void buttonsAreNamedCaptionedAndStacked();
    void frameOrPlainBox();
    void clickReportsThePlace_data();
    void clickReportsThePlace();
    void columnsAreExclusiveEachByItself();
    void selectReportsOnceAndClearReportsNothing();
    void captionsAndNumbers_data();
    void captionsAndNumbers();
    void valueColumnKeepsTheNumberPicked();
    void buttonsStandAtTheirPlaces();
    void digitPadComposesTheNumberClicked();
    void digitPadShowsANumber_data();
    void digitPadShowsANumber();
    void digitPadResetsToZero();
    void placeWordsNameAColumn_data();
    void placeWordsNameAColumn();
    void unitsInWords_data();
    void unitsInWords();
    void aScreenReaderTellsTheColumnsOfAPadApart();
    void aScreenReaderHearsTheUnitTheScreenLeavesOut();
};

void TestPadColumn::buttonsAreNamedCaptionedAndStacked()
{
    PadWindow pad;
    // Four buttons, one for each number that optionNumbers(14, 4) gave.
    QCOMPARE(pad.column.size(), 4);
    QCOMPARE(boxOf(pad.column)->objectName(), u"tensColumn"_s);
    // Each button takes a 300-twip row, so the box is 4 × 300 = 1200 twips high at the layout's
    // left, top and width.
    QCOMPARE(boxOf(pad.column)->geometry(), twipsRect(120, 240, 900, 4 * 300));
    for (int place = 0; place < 4; ++place) {
        QRadioButton *option = pad.column.option(place);
        // The name is "Option" followed by the option number, so place 3 gives Option17.
        QCOMPARE(option->objectName(), u"Option%1"_s.arg(14 + place));
        // One zero follows the digit: place 2 gives "20".
        QCOMPARE(option->text(), QString::number(place) + u'0');
        QCOMPARE(option->parentWidget(), pad.window.findChild<QWidget *>(u"tensColumn"_s));
        // Buttons stack down the box at place × 300 twips, each 252 high and as wide as the box;
        // place 3 has its top at 900.
        QCOMPARE(option->geometry(), twipsRect(0, place * 300, 900, 252));
        QVERIFY(!option->isChecked());
    }
    // The window's findChild reaches a button through the box, since the box is a child of the
    // window.
    QCOMPARE(pad.window.findChild<QRadioButton *>(u"Option17"_s), pad.column.option(3));
}

void TestPadColumn::frameOrPlainBox()
{
    PadWindow plain;
    // With no frame colour, frame() returns null and the box is a plain widget, not a QGroupBox.
    QVERIFY(!plain.column.frame());
    QVERIFY(!qobject_cast<QGroupBox *>(boxOf(plain.column)));

    const QColor cyan(0, 255, 255);
    PadWindow framed(PadReaction::WhenSelected, cyan);
    // Given a colour, the box itself is the frame: an untitled QGroupBox whose Window palette
    // colour is that colour.
    QCOMPARE(framed.column.frame(), boxOf(framed.column));
    QVERIFY(framed.column.frame()->title().isEmpty());
    QCOMPARE(framed.column.frame()->palette().color(QPalette::Window), cyan);

    // Buttons set in from the frame's edge: the same margin below them as above.
    QWidget parent;
    const PadColumn inset(
        &parent,
        PadColumnSpec {
            .name = u"Frame2"_s,
            .numbers = optionNumbers(1, 3),
            .captions = digitCaptions(3, 2),
            .layout = {.left = 120, .top = 300, .width = 1080, .optionLeft = 120, .optionTop = 120, .optionWidth = 900},
            .frame = cyan},
        &parent, [](int) {});
    // optionTop 120 sets the buttons 120 twips down, and the box adds the same 120 below the last
    // one: 3 × 300 + 240 = 1140 twips high.
    QCOMPARE(boxOf(inset)->geometry(), twipsRect(120, 300, 1080, 3 * 300 + 240));
    // Place 2 sits at optionLeft 120, at 120 + 2 × 300 = 720 down, with the optionWidth of 900 and
    // not the box's 1080.
    QCOMPARE(inset.option(2)->geometry(), twipsRect(120, 120 + 2 * 300, 900, 252));
    // Two zeros follow each digit, so place 2 reads "200".
    QCOMPARE(inset.option(2)->text(), u"200"_s);
}

void TestPadColumn::clickReportsThePlace_data()
{
    QTest::addColumn<PadReaction>("reaction");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("picks");

    // Under WhenSelected, clicking the button already checked reports nothing: the clicks 3, 3, 1
    // give only 3 and 1. Under OnEveryClick, each of the three clicks is reported.
    QTest::newRow("one click") << PadReaction::WhenSelected << QList<int> {2} << QList<int> {2};
    QTest::newRow("one click, every click") << PadReaction::OnEveryClick << QList<int> {2} << QList<int> {2};
    QTest::newRow("another button") << PadReaction::WhenSelected << QList<int> {2, 0} << QList<int> {2, 0};
    QTest::newRow("the selected button again")
        << PadReaction::WhenSelected << QList<int> {3, 3, 1} << QList<int> {3, 1};
    QTest::newRow("the selected button again, every click")
        << PadReaction::OnEveryClick << QList<int> {3, 3, 1} << QList<int> {3, 3, 1};
}

void TestPadColumn::clickReportsThePlace()
{
    QFETCH(PadReaction, reaction);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, picks);

    PadWindow pad(reaction);
    QVERIFY(pad.show());
    for (int place : clicks)
        pad.click(place);
    QCOMPARE(pad.picks, picks);
    // Whatever the reaction, the last button clicked ends up checked.
    QVERIFY(pad.column.option(clicks.last())->isChecked());
}

void TestPadColumn::columnsAreExclusiveEachByItself()
{
    PadWindow pad;
    QList<int> unitPicks;
    // A second column in the same window with its own list of picks. It is built before show(), so
    // both columns are on screen when the clicks come.
    const PadColumn units(&pad.window,
                          PadColumnSpec {.name = u"unitsColumn"_s,
                                         .numbers = optionNumbers(24, 4),
                                         .captions = digitCaptions(4, 0),
                                         .layout = {.left = 1200, .top = 240, .width = 900}},
                          &pad.window, [&unitPicks](int place) { unitPicks.append(place); });
    QVERIFY(pad.show());

    // Selections in one column do not clear the other, and each callback sees only the clicks on
    // its own column.
    pad.click(1);
    QTest::mouseClick(units.option(3), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(pad.column.option(1)->isChecked());
    QVERIFY(units.option(3)->isChecked());
    QCOMPARE(pad.picks, QList<int> {1});
    QCOMPARE(unitPicks, QList<int> {3});
}

void TestPadColumn::selectReportsOnceAndClearReportsNothing()
{
    for (PadReaction reaction : {PadReaction::WhenSelected, PadReaction::OnEveryClick}) {
        PadWindow pad(reaction);
        QVERIFY(pad.show());

        // select() in code reports the place under both reactions, not only on a change.
        pad.column.select(2);
        QVERIFY(pad.column.option(2)->isChecked());
        // Selecting the selected button reports it again, so that a value set by hand
        // since follows the button shown.
        pad.column.select(2);
        pad.column.select(0);
        QCOMPARE(pad.picks, (QList<int> {2, 2, 0}));

        // Places outside 0 to size() − 1 are ignored: nothing is reported and button 0 stays
        // checked.
        pad.column.select(4);
        pad.column.select(-1);
        QCOMPARE(pad.picks.size(), 3);
        QVERIFY(pad.column.option(0)->isChecked());

        // clear() unchecks every button and reports nothing, so picks stays at three entries.
        pad.column.clear();
        for (int place = 0; place < pad.column.size(); ++place)
            QVERIFY(!pad.column.option(place)->isChecked());
        QCOMPARE(pad.picks.size(), 3);

        // After a clear the buttons still select one at a time.
        pad.click(1);
        pad.click(3);
        QVERIFY(!pad.column.option(1)->isChecked());
        QCOMPARE(pad.picks, (QList<int> {2, 2, 0, 1, 3}));
    }
}

void TestPadColumn::captionsAndNumbers_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("zeros");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("firstDigit");
    QTest::addColumn<QStringList>("captions");

    // digitCaptions(count, zeros, suffix, firstDigit) writes the digits firstDigit, firstDigit + 1
    // and so on, each followed by that many zeros and then the suffix. A count of 0 gives an empty
    // list.
    QTest::newRow("units") << 3 << 0 << QString() << 0 << QStringList {u"0"_s, u"1"_s, u"2"_s};
    QTest::newRow("hundreds") << 3 << 2 << QString() << 0 << QStringList {u"000"_s, u"100"_s, u"200"_s};
    QTest::newRow("with a unit") << 2 << 1 << u" kg"_s << 0 << QStringList {u"00 kg"_s, u"10 kg"_s};
    // Starting at digit 1 with three zeros, two captions are "1000" and "2000".
    QTest::newRow("from the digit 1") << 2 << 3 << QString() << 1 << QStringList {u"1000"_s, u"2000"_s};
    QTest::newRow("none") << 0 << 1 << QString() << 0 << QStringList {};
}

void TestPadColumn::captionsAndNumbers()
{
    QFETCH(int, count);
    QFETCH(int, zeros);
    QFETCH(QString, suffix);
    QFETCH(int, firstDigit);
    QFETCH(QStringList, captions);

    QCOMPARE(digitCaptions(count, zeros, suffix, firstDigit), captions);
    QList<int> numbers;
    // optionNumbers(first, count) is expected to give count consecutive numbers from first, for
    // example 48, 49 and 50 for a count of 3.
    for (int i = 0; i < count; ++i)
        numbers.append(48 + i);
    QCOMPARE(optionNumbers(48, count), numbers);
}

// A framed column of hundreds whose top button stands for 1: the value follows the clicks
// and select(), and the buttons stand inside the frame.
void TestPadColumn::valueColumnKeepsTheNumberPicked()
{
    QWidget window;
    window.resize(400, 300);
    int value = -1;
    // digitColumn(name, 7, 3, 2, ...) numbers three buttons from 7 with two zeros each and a
    // framed layout. makeValueColumn writes place + 1 into value, where the final 1 is the value
    // of the top button. Clicking place 2 therefore sets value to 3.
    const auto column = makeValueColumn(
        &window,
        digitColumn(u"hundredsColumn"_s, 7, 3, 2, framedColumnLayout(120, 240, 900), QColor(255, 255, 192)).padColumn(),
        &window, value, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window));

    QVERIFY(column->frame());
    // The framed layout sets the buttons in 120 twips at the top and the bottom: 2 × 120 + 3 × 300
    // = 1140.
    QCOMPARE(boxOf(*column)->geometry(), twipsRect(120, 240, 900, 2 * 120 + 3 * 300));
    QCOMPARE(column->option(2)->objectName(), u"Option9"_s);
    QCOMPARE(column->option(2)->text(), u"200"_s);
    // Inside the frame, the buttons start 120 twips in and are 180 twips narrower than the box:
    // 900 − 180 = 720.
    QCOMPARE(column->option(2)->geometry(), twipsRect(120, 120 + 2 * 300, 900 - 180, 252));
    // Building the column does not touch value; it stays −1 until a pick is made.
    QCOMPARE(value, -1);

    QTest::mouseClick(column->option(2), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(value, 3);
    column->select(0);
    // select(0) reports place 0, which sets value to 0 + 1 = 1.
    QCOMPARE(value, 1);
}

void TestPadColumn::buttonsStandAtTheirPlaces()
{
    QWidget parent;
    // With places given, each button stands at its own offset instead of in the 300-twip stack.
    // The box takes the explicit width and height, 1320 × 600, and its left and top default to 0.
    const PadColumn grid(
        &parent,
        PadColumnSpec {
            .name = u"gridBox"_s,
            .numbers = optionNumbers(4, 3),
            .captions = digitCaptions(3, 0),
            .layout = {.width = 1320, .height = 600, .optionWidth = 660, .places = {{0, 0}, {660, 0}, {660, 300}}}},
        &parent, [](int) {});
    QCOMPARE(boxOf(grid)->geometry(), twipsRect(0, 0, 1320, 600));
    QCOMPARE(grid.option(0)->geometry(), twipsRect(0, 0, 660, 252));
    QCOMPARE(grid.option(1)->geometry(), twipsRect(660, 0, 660, 252));
    QCOMPARE(grid.option(2)->geometry(), twipsRect(660, 300, 660, 252));
}

namespace {

// A shown pad of three columns: a single "1000" whose button is the digit 1, then hundreds
// 0 to 2 and units 0 to 9.
struct ThreeColumnPad {
    // The columns are indexed in the order they are added: 0 is thousands, 1 is hundreds and 2 is
    // units. The thousands column has a single button, number 1, whose digit starts at 1 and
    // carries three zeros, so its caption is "1000". The hundreds column has three buttons
    // numbered from 2, with captions "000" to "200". The units column has ten buttons numbered
    // from 5, with captions "0" to "9".
    ThreeColumnPad()
    {
        window.resize(600, 400);
        pad.addColumn(&window,
                      DigitColumnSpec {.name = u"thousands"_s,
                                       .numbers = {1},
                                       .zeros = 3,
                                       .firstDigit = 1,
                                       .layout = {.left = 0, .top = 0, .width = 900}},
                      &window);
        pad.addColumn(&window, digitColumn(u"hundreds"_s, 2, 3, 2, {.left = 1000, .top = 0, .width = 900}), &window);
        pad.addColumn(&window, digitColumn(u"units"_s, 5, 10, 0, {.left = 2000, .top = 0, .width = 900}), &window);
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
    }

    void click(int column, int place)
    {
        QTest::mouseClick(pad.column(column).option(place), Qt::LeftButton, {}, QPoint(6, 8));
    }

    // The caption of each column's selected button, "-" where none is.
    QStringList selected() const
    {
        QStringList captions;
        for (int c = 0; c < pad.size(); ++c) {
            // Where no button is checked, "-" stands in the list. Otherwise the caption of the
            // checked button replaces it.
            QString caption = u"-"_s;
            for (int p = 0; p < pad.column(c).size(); ++p)
                if (pad.column(c).option(p)->isChecked())
                    caption = pad.column(c).option(p)->text();
            captions.append(caption);
        }
        return captions;
    }

    QWidget window;
    DigitPad pad;
};

} // namespace

void TestPadColumn::digitPadComposesTheNumberClicked()
{
    ThreeColumnPad three;
    QVERIFY(three.show());
    // With nothing clicked, the pad's value is 0.
    QCOMPARE(three.pad.value(), 0);
    three.click(2, 7);
    QCOMPARE(three.pad.value(), 7);
    three.click(1, 2);
    QCOMPARE(three.pad.value(), 207);
    three.click(0, 0);
    // Place 0 of the thousands column is digit 1, so the value becomes 1000 + 200 + 7 = 1207.
    QCOMPARE(three.pad.value(), 1207);
    // Another digit in a column replaces its digit alone.
    three.click(2, 3);
    three.click(1, 1);
    // The new hundreds and units digits give 1000 + 100 + 3 = 1103.
    QCOMPARE(three.pad.value(), 1103);
    QCOMPARE(three.selected(), (QStringList {u"1000"_s, u"100"_s, u"3"_s}));
}

void TestPadColumn::digitPadShowsANumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("selected");
    // setValue(0) checks "000" and "0" but leaves thousands unchecked, because that column has no
    // button for the digit 0.
    QTest::newRow("nothing") << 0 << QStringList {u"-"_s, u"000"_s, u"0"_s};
    QTest::newRow("a digit in each") << 1209 << QStringList {u"1000"_s, u"200"_s, u"9"_s};
    // The highest column takes all above it; a digit without a button shows none but counts.
    QTest::newRow("beyond the highest button") << 2004 << QStringList {u"-"_s, u"000"_s, u"4"_s};
    // In 1504 the hundreds digit is 5, but that column's buttons only go up to 2. It shows "-"
    // while the other columns show their digits.
    QTest::newRow("beyond a lower column") << 1504 << QStringList {u"1000"_s, u"-"_s, u"4"_s};
}

void TestPadColumn::digitPadShowsANumber()
{
    QFETCH(int, number);
    QFETCH(QStringList, selected);
    ThreeColumnPad three;
    QVERIFY(three.show());
    // Checks "100" first, so setValue has to replace an existing selection rather than fill an
    // empty pad.
    three.click(1, 1);
    three.pad.setValue(number);
    QCOMPARE(three.selected(), selected);
    // value() gives back the number that was set, even where a digit has no button to show it.
    QCOMPARE(three.pad.value(), number);
}

void TestPadColumn::digitPadResetsToZero()
{
    ThreeColumnPad three;
    QVERIFY(three.show());
    three.click(0, 0);
    three.click(1, 2);
    three.click(2, 5);
    // reset() gives the same value and selection as setValue(0). A later click then builds the
    // value up from 0, so units 1 gives 1.
    three.pad.reset();
    QCOMPARE(three.pad.value(), 0);
    QCOMPARE(three.selected(), (QStringList {u"-"_s, u"000"_s, u"0"_s}));
    three.click(2, 1);
    QCOMPARE(three.pad.value(), 1);
}

namespace {

QString spokenName(QObject *object)
{
    // Uses the interface without a null check, so it needs an object that has an accessible
    // interface.
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

void TestPadColumn::placeWordsNameAColumn_data()
{
    QTest::addColumn<int>("zeros");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("words");
    // placeWords(zeros, unit) names the place: 0 zeros gives "units", 1 gives "tens", 2 "hundreds"
    // and 3 "thousands". A unit joins the place with "of", and at 0 zeros the unit stands alone.
    QTest::newRow("units alone") << 0 << QString() << u"units"_s;
    QTest::newRow("tens alone") << 1 << QString() << u"tens"_s;
    QTest::newRow("hundreds of grams") << 2 << u"grams"_s << u"hundreds of grams"_s;
    QTest::newRow("thousands of grams") << 3 << u"grams"_s << u"thousands of grams"_s;
    QTest::newRow("the units are the unit") << 0 << u"grams"_s << u"grams"_s;
    QTest::newRow("tens of hours") << 1 << u"hours"_s << u"tens of hours"_s;
}

void TestPadColumn::placeWordsNameAColumn()
{
    QFETCH(int, zeros);
    QFETCH(QString, unit);
    QFETCH(QString, words);
    QCOMPARE(placeWords(zeros, unit), words);
}

void TestPadColumn::unitsInWords_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("words");
    // unitInWords spells out known short units and trims the blanks around them. Other words pass
    // through unchanged, and an empty unit stays empty.
    QTest::newRow("grams") << u"g"_s << u"grams"_s;
    QTest::newRow("millilitres") << u"ml"_s << u"millilitres"_s;
    QTest::newRow("with blanks about it") << u" g "_s << u"grams"_s;
    QTest::newRow("a unit of its own") << u"slices"_s << u"slices"_s;
    QTest::newRow("none") << QString() << QString();
}

void TestPadColumn::unitsInWords()
{
    QFETCH(QString, unit);
    QFETCH(QString, words);
    QCOMPARE(unitInWords(unit), words);
}

void TestPadColumn::aScreenReaderTellsTheColumnsOfAPadApart()
{
    ThreeColumnPad three;
    QVERIFY(three.show());
    // The names are read again on each call, so they reflect the renaming done by setUnitWords.
    const auto names = [&three] {
        QStringList all;
        for (int c = 0; c < three.pad.size(); ++c)
            all << spokenName(boxOf(three.pad.column(c)));
        return all;
    };
    QCOMPARE(names(), (QStringList {u"thousands"_s, u"hundreds"_s, u"units"_s}));
    // Renames every column of the pad, and the units column becomes just "grams".
    three.pad.setUnitWords(u"grams"_s);
    QCOMPARE(names(), (QStringList {u"thousands of grams"_s, u"hundreds of grams"_s, u"grams"_s}));
    // Each option is known by its caption, unique in its column.
    QCOMPARE(spokenName(three.pad.column(1).option(2)), u"200"_s);

    // A frame keeps the title the screen shows; only a screen reader hears the place.
    PadWindow framed(PadReaction::WhenSelected, QColor(255, 255, 192));
    // A title set by hand stays on screen. setSpokenName changes only the name that the accessible
    // interface reports.
    framed.column.frame()->setTitle(u"g"_s);
    framed.column.setSpokenName(u"tens of grams"_s);
    QCOMPARE(framed.column.frame()->title(), u"g"_s);
    QCOMPARE(spokenName(framed.column.frame()), u"tens of grams"_s);
}

void TestPadColumn::aScreenReaderHearsTheUnitTheScreenLeavesOut()
{
    QWidget window;
    int minutes = -1;
    // The captions are given outright rather than built by digitCaptions. spokenSuffix is added
    // only to what a screen reader hears.
    const auto column = makeValueColumn(&window,
                                        {.name = u"minutes"_s,
                                         .numbers = optionNumbers(1, 3),
                                         .captions = {u"0"_s, u"5"_s, u"10"_s},
                                         .layout = {.width = 900},
                                         .spokenName = u"minutes"_s,
                                         .spokenSuffix = u" min"_s},
                                        &window, minutes);
    // The box is known to screen readers by spokenName, "minutes".
    QCOMPARE(spokenName(column->box()), u"minutes"_s);
    QCOMPARE(column->option(2)->text(), u"10"_s);
    // The caption on screen stays "10", while the spoken name adds the suffix: "10 min".
    QCOMPARE(spokenName(column->option(2)), u"10 min"_s);
}

QTEST_MAIN(TestPadColumn)
#include "test_padcolumn.moc"
