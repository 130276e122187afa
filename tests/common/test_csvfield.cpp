// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/csvfield.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCsvField : public QObject {
    Q_OBJECT

private slots:
    void quotesOnlyWhatWouldSplitTheField_data();
    void quotesOnlyWhatWouldSplitTheField();
};

// Each row pairs a text with the exact field expected. The field is quoted only when it holds a
// comma, a quote, a line feed or a carriage return, and every inner quote is then doubled.
// Otherwise it stays as it is, even with a semicolon or surrounding blanks. An empty text gives an
// empty field.
void TestCsvField::quotesOnlyWhatWouldSplitTheField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << u"Plain name"_s << u"Plain name"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks kept") << u"  Bread, white "_s << u"\"  Bread, white \""_s;
    QTest::newRow("comma") << u"Apple, raw"_s << u"\"Apple, raw\""_s;
    QTest::newRow("quotes doubled") << u"Cheese \"mild\""_s << u"\"Cheese \"\"mild\"\"\""_s;
    QTest::newRow("only a quote") << u"\""_s << u"\"\"\"\""_s;
    QTest::newRow("line feed") << u"two\nlines"_s << u"\"two\nlines\""_s;
    QTest::newRow("carriage return") << u"two\rlines"_s << u"\"two\rlines\""_s;
    QTest::newRow("semicolon is no separator") << u"a;b"_s << u"a;b"_s;
}

void TestCsvField::quotesOnlyWhatWouldSplitTheField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    // The whole field is compared, surrounding quotes included, so a quote added or left out fails
    // the row.
    QCOMPARE(common::csvField(text), field);
}

QTEST_APPLESS_MAIN(TestCsvField)
#include "test_csvfield.moc"
