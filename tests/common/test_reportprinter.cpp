/*
 * Checks the report printers: a RecordingPrinter that keeps each page as a list of lines, and a
 * DevicePrinter that, when the machine has no default printer, writes its printout to the PDF path
 * it is given. The PDF is checked by counting page objects in the file's raw bytes. A path in a
 * folder that does not exist leaves the DevicePrinter closed: later output is dropped without
 * error and finish reports failure.
 */
#include "common/ui/reportprinter.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace common;

namespace {

int pdfPageCount(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives -1, which fails any check for a page count.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // "/Type /Pages" also contains "/Type /Page", so each page-tree entry is counted twice over;
    // subtracting it leaves the pages, e.g. 4 matches and 1 tree give 3.
    const QByteArray pdf = file.readAll();
    // Each page object says "/Type /Page" and the page tree "/Type /Pages".
    return int(pdf.count("/Type /Page")) - int(pdf.count("/Type /Pages"));
}

} // namespace

class TestReportPrinter : public QObject {
    Q_OBJECT

private slots:
    void recordingPrinterKeepsPagesAndColumns();
    void withoutAPrinterThePrintoutGoesToAPdf();
    void unwritablePdfIsReported();
};

void TestReportPrinter::recordingPrinterKeepsPagesAndColumns()
{
    RecordingPrinter printer;
    printer.setFont(QStringLiteral("courier new"));
    printer.line(Tab{5}, QStringLiteral("Tellarin"));
    printer.put(Tab{5}, u"no line end before the page break");
    printer.newPage();
    printer.line(Tab{1}, 418);
    QVERIFY(printer.finish());
    QCOMPARE(printer.fontName(), QStringLiteral("courier new"));
    QCOMPARE(printer.pages().size(), 2);
    QCOMPARE(printer.pages()[0],
             (QStringList{QStringLiteral("    Tellarin"), QStringLiteral("    no line end before the page break")}));
    QCOMPARE(printer.pages()[1], QStringList{QStringLiteral(" 418 ")});
    QVERIFY(printer.isFinished());
}

void TestReportPrinter::withoutAPrinterThePrintoutGoesToAPdf()
{
    // Only the case without a default printer writes a PDF, so the test is skipped where one
    // exists.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foodout.pdf"));
    {
        DevicePrinter printer(path, QStringLiteral("Tellarin"));
        QVERIFY(printer.isOpen());
        QVERIFY(printer.printsToFile());
        QCOMPARE(printer.pdfPath(), path);
        printer.setFont(QStringLiteral("courier"), 10);
        for (int i = 0; i < 5; ++i)
            printer.line(Tab{10}, u"line ", i);
        printer.newPage();
        // More lines than a page holds: the printer breaks the page by itself.
        for (int i = 0; i < 150; ++i)
            printer.line(Tab{10}, u"line ", i);
        QVERIFY(printer.finish());
    }
    QVERIFY(QFile::exists(path));
    // One page before the explicit break, then at least two for the 150 lines.
    QVERIFY(pdfPageCount(path) >= 3);
}

void TestReportPrinter::unwritablePdfIsReported()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing folder/foodout.pdf"));
    // ignoreMessage expects this warning from QPainter, which cannot begin on a file it cannot
    // create, and fails the test if it is not printed.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    DevicePrinter printer(path, QStringLiteral("Quenby"));
    QVERIFY(!printer.isOpen());
    QVERIFY(printer.errorString().contains(path));
    // Output to a printer that never opened is dropped without an error; only finish reports the
    // failure.
    printer.line(u"nothing happens, nothing fails");
    QVERIFY(!printer.finish());
}

QTEST_MAIN(TestReportPrinter)
#include "test_reportprinter.moc"
