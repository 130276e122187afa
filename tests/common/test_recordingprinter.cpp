// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingprinter.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace common;
using fixture::RecordingPrinter;

class TestRecordingPrinter : public QObject {
    Q_OBJECT

private slots:
    void recordingPrinterKeepsPagesAndColumns();
    void linesTooLongForTheWidthAreCountedPageByPage();
};

void TestRecordingPrinter::recordingPrinterKeepsPagesAndColumns()
{
    RecordingPrinter printer;
    printer.setFont(u"courier new"_s);
    // Tab {5} starts the text in column 5, after four blanks.
    printer.line(Tab {5}, u"Tellarin"_s);
    // The text from put has no line end, yet newPage still closes it as the second line of page 0.
    printer.put(Tab {5}, u"no line end before the page break");
    printer.newPage();
    // A number comes out with a blank on each side: at Tab {1} it gives " 418 ".
    printer.line(Tab {1}, 418);
    QVERIFY(printer.finish());
    QCOMPARE(printer.fontName(), u"courier new"_s);
    QCOMPARE(printer.pages().size(), 2);
    QCOMPARE(printer.pages()[0], (QStringList {u"    Tellarin"_s, u"    no line end before the page break"_s}));
    QCOMPARE(printer.pages()[1], QStringList {u" 418 "_s});
    QVERIFY(printer.isFinished());
}

void TestRecordingPrinter::linesTooLongForTheWidthAreCountedPageByPage()
{
    RecordingPrinter printer;
    // With a width of 20 a line breaks between words and each continuation keeps the Tab {5}
    // indent: "    one two three" is 17 characters, and adding " four" would make 22.
    printer.setLineWidth(20);
    printer.line(Tab {5}, u"one two three four five six seven"_s);
    printer.line(Tab {5}, u"short"_s);
    printer.newPage();
    printer.line(Tab {5}, u"short again"_s);
    printer.newPage();
    printer.line(Tab {5}, u"eight nine ten eleven"_s);
    QVERIFY(printer.finish());
    QCOMPARE(printer.pages()[0],
             (QStringList {u"    one two three"_s, u"    four five six"_s, u"    seven"_s, u"    short"_s}));
    QCOMPARE(printer.pages()[2], (QStringList {u"    eight nine ten"_s, u"    eleven"_s}));
    // continuedLines counts the extra lines each page needed: 2 on page 0, none on page 1, 1 on
    // page 2.
    QCOMPARE(printer.continuedLines(), (QList<qsizetype> {2, 0, 1}));
}

QTEST_MAIN(TestRecordingPrinter)
#include "test_recordingprinter.moc"
