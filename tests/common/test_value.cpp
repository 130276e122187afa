// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace common;

class TestValue : public QObject {
    Q_OBJECT

private slots:
    void kinds();
    void numericReading_data();
    void numericReading();
    void printing();
    void tableStartsEmptyAndRefusesOutOfRange();
};

void TestValue::kinds()
{
    // An empty Value reads as 0 and as empty text.
    QVERIFY(Value().isEmpty());
    QVERIFY(Value(3.5).isNumber());
    QVERIFY(Value(u"milk"_s).isText());
    QCOMPARE(Value().toNumber(), 0.0);
    QCOMPARE(Value().toText(), QString());
    // An int and a double of the same value are equal, but a number never equals text, even text
    // spelling the same number.
    QVERIFY(Value(2) == Value(2.0));
    QVERIFY(!(Value(2) == Value(u"2"_s)));
}

void TestValue::numericReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::newRow("plain") << u"67"_s << true << 67.0;
    // Blanks around the text, a comma between thousands and a missing leading zero are all
    // accepted. Trailing letters, "inf" and a leading comma are rejected, and each rejected text
    // reads as 0.
    QTest::newRow("masked weight") << u"67.0"_s << true << 67.0;
    QTest::newRow("no leading zero") << u".5"_s << true << 0.5;
    QTest::newRow("thousands separator") << u"1,234"_s << true << 1234.0;
    QTest::newRow("blanks around") << u" -14.3 "_s << true << -14.3;
    QTest::newRow("a word") << u"milk"_s << false << 0.0;
    QTest::newRow("empty text") << QString() << false << 0.0;
    QTest::newRow("digits then letters") << u"7up"_s << false << 0.0;
    QTest::newRow("infinity is not a number here") << u"inf"_s << false << 0.0;
    QTest::newRow("leading comma") << u",5"_s << false << 0.0;
}

void TestValue::numericReading()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    const Value value(text);
    QCOMPARE(value.numeric().has_value(), isNumber);
    QCOMPARE(value.toNumber(), number);
}

void TestValue::printing()
{
    // Numbers print with a sign position, which is a blank for positives, and one trailing blank.
    // Text prints unpadded even when it holds digits, and toText gives a number without padding.
    QCOMPARE(Value(418).printed(), u" 418 "_s);
    QCOMPARE(Value(-1.5).printed(), u"-1.5 "_s);
    QCOMPARE(Value(u"67.0"_s).printed(), u"67.0"_s);
    QCOMPARE(Value().printed(), QString());
    QCOMPARE(Value(0.5).toText(), u"0.5"_s);
}

void TestValue::tableStartsEmptyAndRefusesOutOfRange()
{
    ValueTable table(3, 4);
    // Every cell starts empty. With 3 by 4 cells, (2, 3) is the last valid index, and one step
    // past either bound throws.
    QVERIFY(table.at(2, 3).isEmpty());
    table.at(1, 2) = Value(5);
    QCOMPARE(table.at(1, 2).toNumber(), 5.0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(3, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(0, -1));
    // clear() empties the cells but keeps the size, since (1, 2) can still be read.
    table.clear();
    QVERIFY(table.at(1, 2).isEmpty());
}

QTEST_APPLESS_MAIN(TestValue)
#include "test_value.moc"
