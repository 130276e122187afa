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
    void longLinesContinueBelowTheMargin_data();
    void longLinesContinueBelowTheMargin();
    void brokenLinesLoseNothing_data();
    void brokenLinesLoseNothing();
};

void TestTextOutput::tabColumnsAreOneBased()
{
    LineBuffer out;
    // Tab columns count from 1. "protein" fills columns 1 to 7, blanks fill columns 8 to 19, and
    // the number's sign blank takes column 20. That puts '4' at index 20.
    out.line(u"protein", Tab {20}, 4.7, u"g");
    QCOMPARE(out.lines(), QStringList {u"protein             4.7 g"_s});
    QCOMPARE(out.lines().first().indexOf(u'4'), 20); // the sign blank stands in column 20
}

void TestTextOutput::tabLeftOfPositionContinuesOnNextLine()
{
    LineBuffer out;
    // The label already passes column 10, so the line ends. Nine blanks on the next line bring x
    // to column 10.
    out.line(u"a label far longer than the column", Tab {10}, u"x");
    QCOMPARE(out.lines(), (QStringList {u"a label far longer than the column"_s, u"         x"_s}));
}

void TestTextOutput::tabAtCurrentPositionStaysOnLine()
{
    LineBuffer out;
    // After "123456789" the position is already column 10, so Tab {10} adds nothing. Tab {1} lies
    // to the left of column 11, so y starts a new line.
    out.line(u"123456789"_s, Tab {10}, u"x", Tab {1}, u"y");
    QCOMPARE(out.lines(), (QStringList {u"123456789x"_s, u"y"_s}));
}

void TestTextOutput::itemsOfEveryKind()
{
    LineBuffer out;
    // Integers and numeric Values print as " 2 " and " 3 ", with a sign blank and a trailing
    // blank. An empty Value prints nothing.
    out.line(u"Summary of meal ", 2, u" with ", Value(3), u" foods", Value(), QChar(u'!'), u'.');
    // A character is printed as itself, never as the number of its code.
    QCOMPARE(out.lines().first(), u"Summary of meal  2  with  3  foods!."_s);
    // line() ends the line and goes back to column 1. put() keeps its text pending, outside
    // lines(), and moves the column on by the text's length.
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
    // An empty line stays empty, but a lone Tab {5} keeps its four blanks: padding is not trimmed.
    out.endLine();
    out.line(Tab {5});
    QCOMPARE(out.lines(), (QStringList {QString(), u"    "_s}));
}

void TestTextOutput::longLinesContinueBelowTheMargin_data()
{
    QTest::addColumn<int>("column"); // where the text is printed; 0 for no tab
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines"); // at a width of 20 columns

    // At column 5 the 16 characters end exactly at column 20, the width, so nothing breaks.
    QTest::newRow("a line of the width stays whole")
        << 5 << u"1234567890123456"_s << QStringList {u"    1234567890123456"_s};
    // "words" would end at column 22. The break goes at the blank before it, and the rest starts
    // again at column 5.
    QTest::newRow("broken at the last blank, indented to its column")
        << 5 << u"food of many words here"_s << QStringList {u"    food of many"_s, u"    words here"_s};
    // "wor" ends at column 20, and the blank in column 21 is the break. That blank is dropped.
    QTest::newRow("a blank just past the margin breaks there")
        << 5 << u"food of many wor next"_s << QStringList {u"    food of many wor"_s, u"    next"_s};
    // With no blank to break at, the cut falls after column 20, which is 16 letters in.
    QTest::newRow("a word across the margin breaks where it falls")
        << 5 << u"abcdefghijklmnopqrstuvwxyz"_s << QStringList {u"    abcdefghijklmnop"_s, u"    qrstuvwxyz"_s};
    // The only blank lies before the long word, so "a" stands alone, and the word is then cut at
    // the margin.
    QTest::newRow("a word after a blank before its column")
        << 5 << u"a abcdefghijklmnopqrstuvwxyz"_s
        << QStringList {u"    a"_s, u"    abcdefghijklmnop"_s, u"    qrstuvwxyz"_s};
    QTest::newRow("blanks at the break go")
        << 1 << u"first line     second"_s << QStringList {u"first line"_s, u"second"_s};
    QTest::newRow("several times") << 11 << u"one two three four five six"_s
                                   << QStringList {u"          one two"_s, u"          three four"_s,
                                                   u"          five six"_s};
    QTest::newRow("without a tab, from column 1")
        << 0 << u"end of printout for Ann Other"_s << QStringList {u"end of printout for"_s, u"Ann Other"_s};
    // Leading blanks add to the first line only. The continuation starts at column 5 without them.
    QTest::newRow("blanks that begin the text stay on its first line only")
        << 5 << u"   meal  1 food 2 : 100 g"_s << QStringList {u"       meal  1 food"_s, u"    2 : 100 g"_s};
    // Trailing blanks are cut at the width, and no empty continuation line follows.
    QTest::newRow("blanks alone pass the margin")
        << 5 << u"abc                          "_s << QStringList {u"    abc                 "_s.left(20)};
    QTest::newRow("a text begun past the margin comes back to column 1") << 25 << u"late"_s << QStringList {u"late"_s};
    // Nineteen letters plus a two-unit character would reach column 21. The break goes before the
    // whole pair, so it is never split.
    QTest::newRow("a character of two code units stays whole")
        << 1 << u"abcdefghijklmnopqrs\U0001F600xyz"_s << QStringList {u"abcdefghijklmnopqrs"_s, u"\U0001F600xyz"_s};
}

void TestTextOutput::longLinesContinueBelowTheMargin()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    LineBuffer out;
    out.setLineWidth(20);
    if (column > 0)
        out.put(Tab {column});
    out.line(text);
    QCOMPARE(out.lines(), lines);
}

void TestTextOutput::brokenLinesLoseNothing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("name");
    const QString name = u"Home-made chicken and leek casserole with mushrooms, new potatoes, carrot, gravy"_s;
    const QString word = QString(200, u'x');
    // A width of 12 leaves only three columns after column 10, so most pieces of the line must
    // break.
    for (const int width : {12, 30, 84}) {
        QTest::addRow("a name of words, %d columns", width) << width << name;
        QTest::addRow("a name of one word, %d columns", width) << width << word;
        QTest::addRow("words and a long word, %d columns", width) << width << (name + u' ' + word + u"  end"_s);
    }
}

void TestTextOutput::brokenLinesLoseNothing()
{
    QFETCH(int, width);
    QFETCH(QString, name);
    LineBuffer out;
    out.setLineWidth(width);
    out.line(Tab {10}, u"meal", 1, u" food", 2, u": ", 1999, u"ml", u" of ", name, u" [ #", 857, u"]");
    out.line(u"next line");
    QStringList lines = out.lines();
    QCOMPARE(lines.takeLast(), u"next line"_s);
    // Each case must wrap at least once. The last line shows that wrapping leaves the following
    // line untouched.
    QVERIFY(lines.size() > 1);
    QString words;
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(line.size() <= width, qPrintable(line));
        // Each continued line starts at the column of the first.
        QVERIFY2(line.startsWith(QString(std::min(9, width - 1), u' ')), qPrintable(line));
        // Blanks are ignored, so the check is that every character survives in order. The padding
        // blanks around the printed numbers do not count.
        words += line.simplified() + u' ';
    }
    const QString whole = u"meal 1 food 2 : 1999 ml of "_s + name + u" [ # 857 ]"_s;
    QCOMPARE(words.remove(u' '), QString(whole).remove(u' '));
}

QTEST_APPLESS_MAIN(TestTextOutput)
#include "test_textoutput.moc"
