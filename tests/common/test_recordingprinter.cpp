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
};

void TestRecordingPrinter::recordingPrinterKeepsPagesAndColumns()
{
    RecordingPrinter printer;
    printer.setFont(u"courier new"_s);
    printer.line(Tab {5}, u"Tellarin"_s);
    printer.put(Tab {5}, u"no line end before the page break");
    printer.newPage();
    printer.line(Tab {1}, 418);
    QVERIFY(printer.finish());
    QCOMPARE(printer.fontName(), u"courier new"_s);
    QCOMPARE(printer.pages().size(), 2);
    QCOMPARE(printer.pages()[0], (QStringList {u"    Tellarin"_s, u"    no line end before the page break"_s}));
    QCOMPARE(printer.pages()[1], QStringList {u" 418 "_s});
    QVERIFY(printer.isFinished());
}

QTEST_MAIN(TestRecordingPrinter)
#include "test_recordingprinter.moc"
