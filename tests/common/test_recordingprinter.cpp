#include "common/text/reportprinter.h"

#include <QTest>

using namespace common;

class TestRecordingPrinter : public QObject {
    Q_OBJECT

private slots:
    void recordingPrinterKeepsPagesAndColumns();
};

void TestRecordingPrinter::recordingPrinterKeepsPagesAndColumns()
{
    RecordingPrinter printer;
    printer.setFont(QStringLiteral("courier new"));
    printer.line(Tab {5}, QStringLiteral("Tellarin"));
    printer.put(Tab {5}, u"no line end before the page break");
    printer.newPage();
    printer.line(Tab {1}, 418);
    QVERIFY(printer.finish());
    QCOMPARE(printer.fontName(), QStringLiteral("courier new"));
    QCOMPARE(printer.pages().size(), 2);
    QCOMPARE(printer.pages()[0],
             (QStringList {QStringLiteral("    Tellarin"), QStringLiteral("    no line end before the page break")}));
    QCOMPARE(printer.pages()[1], QStringList {QStringLiteral(" 418 ")});
    QVERIFY(printer.isFinished());
}

QTEST_MAIN(TestRecordingPrinter)
#include "test_recordingprinter.moc"
