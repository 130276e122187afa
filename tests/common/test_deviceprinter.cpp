// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/deviceprinter.h"

#include "filesizelimit.h"
#include "pdftext.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>

using namespace common;
using namespace Qt::StringLiterals;

namespace {

using fixture::lineStartingWith;
using fixture::PdfText;
using fixture::readPdfText;
using fixture::Word;

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestDevicePrinter : public QObject {
    Q_OBJECT

private slots:
    void withoutAPrinterThePrintoutGoesToAPdf();
    void unwritablePdfIsReported();
    void pdfThatDoesNotFitTheDiskIsReported_data();
    void pdfThatDoesNotFitTheDiskIsReported();
    void characterSizeFitsTheLayoutsWidth_data();
    void characterSizeFitsTheLayoutsWidth();
};

void TestDevicePrinter::withoutAPrinterThePrintoutGoesToAPdf()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.pdf"_s);
    {
        DevicePrinter printer(path, u"Tellarin"_s);
        QVERIFY(printer.isOpen());
        QVERIFY(printer.printsToFile());
        QCOMPARE(printer.destination(), path);
        printer.setFont(u"courier"_s, 10);
        for (int i = 0; i < 5; ++i)
            printer.line(Tab {10}, u"line ", i);
        printer.newPage();
        // More lines than a page holds: the printer breaks the page by itself.
        for (int i = 0; i < 150; ++i)
            printer.line(Tab {10}, u"line ", i);
        QVERIFY(printer.finish());
    }
    QVERIFY(QFile::exists(path));
    // One page before the explicit break, then at least two for the 150 lines.
    QVERIFY(fixture::pdfPageCount(path) >= 3);
}

void TestDevicePrinter::unwritablePdfIsReported()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing folder/foodout.pdf"_s);
    DevicePrinter printer(path, u"Quenby"_s);
    QVERIFY(!printer.isOpen());
    QCOMPARE(printer.errorString(),
             u"The printout could not be written to %1: %2."_s.arg(path, qt_error_string(ENOENT)));
    printer.line(u"nothing happens, nothing fails");
    QVERIFY(!printer.finish());
}

void TestDevicePrinter::pdfThatDoesNotFitTheDiskIsReported_data()
{
    QTest::addColumn<QByteArray>("earlier"); // foodout.pdf of an earlier run; none when empty
    QTest::newRow("no earlier printout") << QByteArray();
    QTest::newRow("an earlier printout") << QByteArray("%PDF of an earlier run");
}

void TestDevicePrinter::pdfThatDoesNotFitTheDiskIsReported()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QFETCH(QByteArray, earlier);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.pdf"_s);
    if (!earlier.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    {
        DevicePrinter printer(path, u"Tellarin"_s);
        QVERIFY(printer.isOpen());
        for (int i = 0; i < 200; ++i)
            printer.line(Tab {10}, u"a printout larger than the room that is left, line "_s, i);
        // The disk takes the first 4 KiB only.
        const FileSizeLimit limit(4096);
        QVERIFY(!printer.finish());
        QCOMPARE(printer.errorString(),
                 u"The printout could not be written to %1: %2."_s.arg(path, qt_error_string(EFBIG)));
    }
    // Nothing half-written under the name, no stray temporary file beside it.
    QCOMPARE(entriesOf(dir.path()), earlier.isEmpty() ? QStringList() : QStringList {u"foodout.pdf"_s});
    if (!earlier.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
}

void TestDevicePrinter::characterSizeFitsTheLayoutsWidth_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("pageSize");
    QTest::addColumn<int>("columns"); // the layout's width, where its rule ends
    QTest::addColumn<bool>("atTenPoints");
    // A4 takes about 95 columns at 10 points between its margins, Letter about 98, A5 about 66.
    QTest::newRow("84 columns on A4") << QPageSize::A4 << 84 << true;
    QTest::newRow("84 columns on Letter") << QPageSize::Letter << 84 << true;
    QTest::newRow("96 columns on Letter") << QPageSize::Letter << 96 << true;
    QTest::newRow("96 columns on A4") << QPageSize::A4 << 96 << false;
    QTest::newRow("84 columns on A5") << QPageSize::A5 << 84 << false;
}

void TestDevicePrinter::characterSizeFitsTheLayoutsWidth()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QFETCH(QPageSize::PageSizeId, pageSize);
    QFETCH(int, columns);
    QFETCH(bool, atTenPoints);
    // The longest line of the protein quality section, printed from column 10: wider than
    // every layout here, it continues on the next line and leaves the size as it is.
    const QString longLine = u"Essential amino acids expressed as percentage of requirement for complete "
                             u"utilisation of the protein"_s;
    const QString rule = common::rule(columns - 9);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.pdf"_s);
    {
        DevicePrinter printer(path, u"Quenby"_s, QPageSize(pageSize));
        printer.setFont(u"courier"_s, 10);
        printer.setLineWidth(columns);
        printer.line(u"margin");
        printer.line(Tab {10}, rule);
        printer.line(Tab {10}, longLine, u"    "); // trailing blanks leave no mark
        printer.line(Tab {10}, u"short");
        QVERIFY(printer.finish());
    }
    const PdfText text = readPdfText(path);
    if (text.words.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed PDF");
    QVERIFY(std::abs(text.pageWidth - QPageSize(pageSize).size(QPageSize::Point).width()) < 1);

    const QList<Word> ruleLine = lineStartingWith(text, rule);
    QCOMPARE(ruleLine.size(), 1);
    const double pitch = (ruleLine.first().right - ruleLine.first().left) / rule.size();
    const double leftMargin = lineStartingWith(text, u"margin"_s).first().left;
    QVERIFY(std::abs(ruleLine.first().left - (leftMargin + 9 * pitch)) < 0.5); // from column 10
    const double rightEdge = text.pageWidth - leftMargin;
    for (const Word &word : std::as_const(text.words))
        QVERIFY2(word.right <= rightEdge + 0.5,
                 qPrintable(u"%1 ends at %2 of %3"_s.arg(word.text).arg(word.right).arg(rightEdge)));
    // The long line whole, over two lines from column 10.
    QStringList words;
    bool inLongLine = false;
    for (const Word &word : std::as_const(text.words)) {
        inLongLine = (inLongLine || word.text == u"Essential"_s) && word.text != u"short"_s;
        if (inLongLine)
            words << word.text;
    }
    QCOMPARE(words.join(u' '), longLine);
    QVERIFY(lineStartingWith(text, u"Essential"_s).last().right <= ruleLine.first().right + 0.5);
    // Liberation Mono is 0.6 em wide, DejaVu Sans Mono 0.602: 6 points a character at 10 points.
    if (atTenPoints) {
        QVERIFY2(pitch > 5.995 && pitch < 6.03, qPrintable(QString::number(pitch)));
    } else {
        QVERIFY2(pitch < 5.995, qPrintable(QString::number(pitch)));
        // The largest size that fits: the rule reaches to within a character of the edge.
        QVERIFY2(ruleLine.first().right > rightEdge - pitch, qPrintable(QString::number(ruleLine.first().right)));
    }
}

QTEST_MAIN(TestDevicePrinter)
#include "test_deviceprinter.moc"
