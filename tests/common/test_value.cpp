#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <QTest>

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
    QVERIFY(Value().isEmpty());
    QVERIFY(Value(3.5).isNumber());
    QVERIFY(Value(QStringLiteral("milk")).isText());
    QCOMPARE(Value().toNumber(), 0.0);
    QCOMPARE(Value().toText(), QString());
    QVERIFY(Value(2) == Value(2.0));
    QVERIFY(!(Value(2) == Value(QStringLiteral("2"))));
}

void TestValue::numericReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::newRow("plain") << QStringLiteral("67") << true << 67.0;
    QTest::newRow("masked weight") << QStringLiteral("67.0") << true << 67.0;
    QTest::newRow("no leading zero") << QStringLiteral(".5") << true << 0.5;
    QTest::newRow("thousands separator") << QStringLiteral("1,234") << true << 1234.0;
    QTest::newRow("blanks around") << QStringLiteral(" -14.3 ") << true << -14.3;
    QTest::newRow("a word") << QStringLiteral("milk") << false << 0.0;
    QTest::newRow("empty text") << QString() << false << 0.0;
    QTest::newRow("digits then letters") << QStringLiteral("7up") << false << 0.0;
    QTest::newRow("infinity is not a number here") << QStringLiteral("inf") << false << 0.0;
    QTest::newRow("leading comma") << QStringLiteral(",5") << false << 0.0;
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
    QCOMPARE(Value(418).printed(), QStringLiteral(" 418 "));
    QCOMPARE(Value(-1.5).printed(), QStringLiteral("-1.5 "));
    QCOMPARE(Value(QStringLiteral("67.0")).printed(), QStringLiteral("67.0"));
    QCOMPARE(Value().printed(), QString());
    QCOMPARE(Value(0.5).toText(), QStringLiteral("0.5"));
}

void TestValue::tableStartsEmptyAndRefusesOutOfRange()
{
    ValueTable table(3, 4);
    QVERIFY(table.at(2, 3).isEmpty());
    table.at(1, 2) = Value(5);
    QCOMPARE(table.at(1, 2).toNumber(), 5.0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(3, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(0, -1));
    table.clear();
    QVERIFY(table.at(1, 2).isEmpty());
}

QTEST_APPLESS_MAIN(TestValue)
#include "test_value.moc"
