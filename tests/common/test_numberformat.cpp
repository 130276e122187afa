// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/numberformat.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

using namespace common;

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void printedNumber_data();
    void printedNumber();
    void formatMask_data();
    void formatMask();
    void roundedTo_data();
    void roundedTo();
    void intFloor_data();
    void intFloor();
    void zeroPadded();
};

void TestNumberFormat::printedNumber_data()
{
    // Expected texts have a blank in front of a number that is not negative, where the minus sign
    // would stand, and one blank after every number.
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("printed");
    QTest::newRow("whole") << 418.0 << u" 418 "_s;
    QTest::newRow("negative carries its minus sign, no blank before") << -5.0 << u"-5 "_s;
    QTest::newRow("zero") << 0.0 << u" 0 "_s;
    QTest::newRow("negative zero prints as zero") << -0.0 << u" 0 "_s;
    QTest::newRow("leading zero before the point") << 0.5 << u" 0.5 "_s;
    QTest::newRow("tenths") << 9.4 << u" 9.4 "_s;
    QTest::newRow("negative tenths") << -14.3 << u"-14.3 "_s;
    // 0.1 + 0.2 is 0.30000000000000004 as a double; shown to 15 significant digits it is 0.3.
    QTest::newRow("a sum is shown to 15 digits") << 0.1 + 0.2 << u" 0.3 "_s;
    // 37 * 10.0 / 700 is 0.528571...; times 1000 that is 528.57..., floored 528, divided by 10 it
    // is 52.8.
    QTest::newRow("tenths of a floored share") << std::floor(1000 * (37 * 10.0 / 700)) / 10 << u" 52.8 "_s;
    QTest::newRow("small fraction without exponent") << 0.0000001 << u" 0.0000001 "_s;
    QTest::newRow("large number without exponent") << 1.5e17 << u" 150000000000000000 "_s;
    // 2/3 to 15 significant digits ends in a 7, the last digit rounded up.
    QTest::newRow("fifteen significant digits") << 2.0 / 3.0 << u" 0.666666666666667 "_s;
}

void TestNumberFormat::printedNumber()
{
    QFETCH(double, number);
    QFETCH(QString, printed);
    QCOMPARE(common::printedNumber(number), printed);
}

void TestNumberFormat::formatMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    // Turns each row's C strings into QStrings, so every row below fits on one line.
    const auto row = [](const char *name, const char *mask, double number, const char *text) {
        QTest::newRow(name) << QString::fromUtf8(mask) << number << QString::fromUtf8(text);
    };
    row("whole, rounds down below half", "#####0", 418.4, "418");
    // Each "#" shows a digit only where the number has one, and "0" forces a digit, as the zero
    // and ".5" rows show.
    row("whole, half rounds away from zero", "######0", 2.5, "3");
    row("whole, negative half rounds away from zero", "#######0", -2.5, "-3");
    row("whole zero shows its one forced digit", "###0", 0, "0");
    row("whole below one rounds up at half", "###0", 0.5, "1");
    row("whole with more digits than the mask", "###0", 1234567, "1234567");
    row("negative rounding to zero drops the sign", "###0.0", -0.04, "0.0");
    row("negative keeps its sign", "###0.0", -3.26, "-3.3");
    row("tenths", "###0.0", 3.14159, "3.1");
    row("tenths of zero", "##0.0", 0, "0.0");
    row("tenths, half away from zero", "##0.0", 12.25, "12.3");
    row("tenths of a hundred", "##0.0", 100, "100.0");
    row("weight of 67 kg", "###.0", 67, "67.0");
    row("no leading zero below one", "####.0", 0.5, ".5");
    row("no digits before the point for zero", "####.0", 0, ".0");
    row("tenths with one forced digit", "#0.0", 0.25, "0.3");
    row("hash before zero in the fraction still shows", "###0.#0", 3.1, "3.10");
    // 2.675 as a double lies just below 2.675, yet the text must be 2.68, so the mask rounds as
    // the decimal reads.
    row("decimal rounding of 2.675", "###0.#0", 2.675, "2.68");
    row("hundredths with forced unit", "0.#0", 0.5, "0.50");
    row("hundredths of zero", "0.#0", 0, "0.00");
    row("hundredths without forced unit", "#.#0", 0.5, ".50");
    row("hundredths rounding", "#.#0", 1.555, "1.56");
    row("physical activity level", "##.#0", 1.55, "1.55");
    row("hundredths carry into the units", "##.#0", 9.999, "10.00");
    // 1234.5 rounds half away from zero to 1235, which is then grouped by threes.
    row("thousands separator", "##,##0", 1234.5, "1,235");
    row("below a thousand no separator", "##,##0", 999, "999");
    row("millions", "##,##0", 1234567, "1,234,567");
    row("grouped zero", "###,##0", 0, "0");
    row("ten thousand", "####,##0", 10000, "10,000");
    // -12345.6 rounds to -12346, then is grouped as -12,346.
    row("grouped negative", "####,##0", -12345.6, "-12,346");
    row("carry adds a digit", "###0", 999.5, "1000");
}

void TestNumberFormat::formatMask()
{
    QFETCH(QString, mask);
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(common::formatMask(number, mask), text);
}

void TestNumberFormat::roundedTo_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<QString>("mask"); // of as many places, which shows both alike
    QTest::newRow("decimal halfway up") << 2.675 << 2 << 2.68 << u"##0.00"_s;
    // In binary these lie just below the half (1.005 * 100 is 100.49999999999999), so
    // rounding the product would give 1.00, 0.14 and -1.00.
    QTest::newRow("decimal halfway up, binary below") << 1.005 << 2 << 1.01 << u"##0.00"_s;
    QTest::newRow("small decimal halfway up") << 0.145 << 2 << 0.15 << u"###0.#0"_s;
    QTest::newRow("decimal halfway away from zero") << -1.005 << 2 << -1.01 << u"##0.00"_s;
    QTest::newRow("halfway away from zero") << -0.25 << 1 << -0.3 << u"##0.0"_s;
    QTest::newRow("to whole units") << 999.5 << 0 << 1000.0 << u"###0"_s;
    QTest::newRow("small negative to zero") << -0.04 << 1 << 0.0 << u"##0.0"_s;
    QTest::newRow("already rounded") << 0.18 << 2 << 0.18 << u"###0.#0"_s;
}

void TestNumberFormat::roundedTo()
{
    QFETCH(double, number);
    QFETCH(int, places);
    QFETCH(double, rounded);
    QFETCH(QString, mask);
    QCOMPARE(common::roundedTo(number, places), rounded);
    // Formatting the rounded number must give the same text as formatting the original under a
    // mask with as many places, so roundedTo and formatMask round alike.
    QCOMPARE(common::formatMask(common::roundedTo(number, places), mask), common::formatMask(number, mask));
}

void TestNumberFormat::intFloor_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("floored");
    QTest::newRow("positive") << 47.55 << 47.0;
    // Flooring goes down towards minus infinity, not towards zero: -1.5 gives -2.
    QTest::newRow("negative goes down") << -1.5 << -2.0;
    // -1 * 4.186 is -4.186, which floors to -5.
    QTest::newRow("kJ of -1 kcal") << -1 * 4.186 << -5.0;
    QTest::newRow("whole stays") << 418.0 << 418.0;
    // 0.9999999999 is still below 1, so its floor is 0.
    QTest::newRow("just below a whole") << 0.9999999999 << 0.0;
}

void TestNumberFormat::intFloor()
{
    QFETCH(double, number);
    QFETCH(double, floored);
    QCOMPARE(common::intFloor(number), floored);
}

void TestNumberFormat::zeroPadded()
{
    // Numbers are padded with leading zeros to the width given but never cut: 12345 keeps all five
    // digits at width 4.
    QCOMPARE(common::zeroPadded(7, 4), u"0007"_s);
    QCOMPARE(common::zeroPadded(999, 4), u"0999"_s);
    QCOMPARE(common::zeroPadded(4000, 4), u"4000"_s);
    QCOMPARE(common::zeroPadded(12345, 4), u"12345"_s);
}

// No application object is made, as these tests make no widgets.
QTEST_APPLESS_MAIN(TestNumberFormat)
#include "test_numberformat.moc"
