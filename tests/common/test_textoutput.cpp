// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/textoutput.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace common;

class TestTextOutput : public QObject {
    Q_OBJECT

private slots:
    void tabColumnsAreOneBased();
    void tabLeftOfPositionContinuesOnNextLine();
    void tabAtCurrentPositionStaysOnLine();
    void itemsOfEveryKind();
    void lineFeedInsideTextEndsTheLine();
    void emptyLines();
};

void TestTextOutput::tabColumnsAreOneBased()
{
    LineBuffer out;
    out.line(u"protein", Tab {20}, 4.7, u"g");
    QCOMPARE(out.lines(), QStringList {u"protein             4.7 g"_s});
    QCOMPARE(out.lines().first().indexOf(u'4'), 20); // the sign blank stands in column 20
}

void TestTextOutput::tabLeftOfPositionContinuesOnNextLine()
{
    LineBuffer out;
    out.line(u"a label far longer than the column", Tab {10}, u"x");
    QCOMPARE(out.lines(), (QStringList {u"a label far longer than the column"_s, u"         x"_s}));
}

void TestTextOutput::tabAtCurrentPositionStaysOnLine()
{
    LineBuffer out;
    out.line(u"123456789"_s, Tab {10}, u"x", Tab {1}, u"y");
    QCOMPARE(out.lines(), (QStringList {u"123456789x"_s, u"y"_s}));
}

void TestTextOutput::itemsOfEveryKind()
{
    LineBuffer out;
    out.line(u"Summary of meal ", 2, u" with ", Value(3), u" foods", Value(), QChar(u'!'));
    QCOMPARE(out.lines().first(), u"Summary of meal  2  with  3  foods!"_s);
    QCOMPARE(out.currentColumn(), 1);
    out.put(u"ab");
    QCOMPARE(out.currentColumn(), 3);
    QCOMPARE(out.pendingLine(), u"ab"_s);
}

void TestTextOutput::lineFeedInsideTextEndsTheLine()
{
    LineBuffer out;
    out.line(u"first\nsecond"_s);
    QCOMPARE(out.lines(), (QStringList {u"first"_s, u"second"_s}));
}

void TestTextOutput::emptyLines()
{
    LineBuffer out;
    out.endLine();
    out.line(Tab {5});
    QCOMPARE(out.lines(), (QStringList {QString(), u"    "_s}));
}

QTEST_APPLESS_MAIN(TestTextOutput)
#include "test_textoutput.moc"
