#include "common/text/textoutput.h"

#include <QTest>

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
    out.line(u"protein", Tab{20}, 4.7, u"g");
    QCOMPARE(out.lines(), QStringList{QStringLiteral("protein             4.7 g")});
    QCOMPARE(out.lines().first().indexOf(u'4'), 20); // the sign blank stands in column 20
}

void TestTextOutput::tabLeftOfPositionContinuesOnNextLine()
{
    LineBuffer out;
    out.line(u"a label far longer than the column", Tab{10}, u"x");
    QCOMPARE(out.lines(),
             (QStringList{QStringLiteral("a label far longer than the column"), QStringLiteral("         x")}));
}

void TestTextOutput::tabAtCurrentPositionStaysOnLine()
{
    LineBuffer out;
    out.line(QStringLiteral("123456789"), Tab{10}, u"x", Tab{1}, u"y");
    QCOMPARE(out.lines(), (QStringList{QStringLiteral("123456789x"), QStringLiteral("y")}));
}

void TestTextOutput::itemsOfEveryKind()
{
    LineBuffer out;
    out.line(u"Summary of meal ", 2, u" with ", Value(3), u" foods", Value(), QChar(u'!'));
    QCOMPARE(out.lines().first(), QStringLiteral("Summary of meal  2  with  3  foods!"));
    QCOMPARE(out.currentColumn(), 1);
    out.put(u"ab");
    QCOMPARE(out.currentColumn(), 3);
    QCOMPARE(out.allLines().last(), QStringLiteral("ab"));
}

void TestTextOutput::lineFeedInsideTextEndsTheLine()
{
    LineBuffer out;
    out.line(QStringLiteral("first\nsecond"));
    QCOMPARE(out.lines(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void TestTextOutput::emptyLines()
{
    LineBuffer out;
    out.endLine();
    out.line(Tab{5});
    QCOMPARE(out.lines(), (QStringList{QString(), QStringLiteral("    ")}));
}

QTEST_APPLESS_MAIN(TestTextOutput)
#include "test_textoutput.moc"
