/*
 * RecordingPrinter and DevicePrinter are the two ends of the ReportPrinter interface. The first
 * stores each finished line in a list of pages for tests. The second draws each finished line with
 * a QPainter on the default printer, or into a PDF file when the system names no printer. Both end
 * a pending line before opening a page or finishing, so no text is lost at a break. A
 * DevicePrinter whose painter could not begin ignores later calls and reports through
 * errorString(). finish() also runs at destruction, and after the first call it only returns the
 * stored verdict.
 */
#include "reportprinter.h"

#include "fonts.h"

#include <QDir>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace common {

namespace {

// A size of 0 or less means 10 points. Any name beginning with "courier", in any case, such as
// "Courier New", gets the fixed-pitch font; any other name is taken as a font family.
QFont printerFont(const QString &name, double pointSize)
{
    const double size = pointSize > 0 ? pointSize : 10;
    const QString lower = name.toLower();
    if (lower.startsWith(u"courier"))
        return fixedFont(size);
    QFont font(name);
    font.setPointSizeF(size);
    return font;
}

} // namespace

RecordingPrinter::RecordingPrinter()
{
    // One empty page exists from the start, so lineFinished always has a last page to append to.
    m_pages.append(QStringList());
}

void RecordingPrinter::setFont(const QString &name, double pointSize)
{
    m_fontName = name;
    m_fontSize = pointSize;
}

void RecordingPrinter::newPage()
{
    if (!pendingLine().isEmpty())
        endLine();
    m_pages.append(QStringList());
}

bool RecordingPrinter::finish()
{
    if (!pendingLine().isEmpty())
        endLine();
    // Recording cannot fail, so finishing always succeeds.
    m_finished = true;
    return true;
}

void RecordingPrinter::lineFinished(const QString &line)
{
    m_pages.last().append(line);
}

DevicePrinter::DevicePrinter(const QString &pdfPath, const QString &documentName) : m_pdfPath(pdfPath)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // With no default printer, the output goes into the PDF file at pdfPath instead.
    if (defaultPrinter.isNull()) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(pdfPath);
        m_toFile = true;
    } else {
        m_printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    }
    m_printer->setDocName(documentName);
    m_painter = std::make_unique<QPainter>();
    // On failure the painter is dropped, which makes isOpen() false and turns later calls into
    // no-ops.
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        m_error = m_toFile ? QStringLiteral("The printout could not be written to %1.")
                                 .arg(QDir::toNativeSeparators(pdfPath))
                           : QStringLiteral("The printer %1 could not be used.").arg(defaultPrinter.printerName());
        return;
    }
    m_painter->setFont(printerFont(QStringLiteral("courier"), 10));
}

DevicePrinter::~DevicePrinter()
{
    finish();
}

bool DevicePrinter::isOpen() const
{
    return m_painter != nullptr;
}

void DevicePrinter::setFont(const QString &name, double pointSize)
{
    if (m_painter)
        m_painter->setFont(printerFont(name, pointSize));
}

void DevicePrinter::newPage()
{
    if (!m_painter)
        return;
    if (!pendingLine().isEmpty())
        endLine();
    // Only the first error is kept, and the next line starts at the top of the new page.
    if (!m_printer->newPage() && m_error.isEmpty())
        m_error = QStringLiteral("The printer could not start a new page.");
    m_y = 0;
}

void DevicePrinter::lineFinished(const QString &line)
{
    if (!m_painter)
        return;
    // The metrics are taken on the printer, so heights are in printer pixels, the unit of the
    // paint rectangle.
    const QFontMetricsF metrics(m_painter->font(), m_printer.get());
    const double pageHeight = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
    // A line that would cross the bottom starts a new page, except at the top of a page, where
    // even a line taller than the page is drawn rather than breaking again. With page height 6000,
    // m_y 5950 and a line height of 100, 6050 > 6000, so the line goes to the next page.
    if (m_y > 0 && m_y + metrics.height() > pageHeight) {
        m_printer->newPage();
        m_y = 0;
    }
    m_painter->drawText(QPointF(0, m_y + metrics.ascent()), line);
    m_y += metrics.lineSpacing();
}

bool DevicePrinter::finish()
{
    // The printer was never opened or is already finished, so the answer is only whether an error
    // was recorded.
    if (!m_painter)
        return m_error.isEmpty();
    if (!pendingLine().isEmpty())
        endLine();
    if (!m_painter->end() && m_error.isEmpty())
        m_error = QStringLiteral("The printout could not be completed.");
    m_painter.reset();
    return m_error.isEmpty();
}

void showPrintoutFile(QWidget *parent, const QString &caption, const QString &pdfPath)
{
    QMessageBox box(QMessageBox::Information, caption,
                    QStringLiteral("No printer is set up on this computer, so the printout has been saved as\n%1")
                        .arg(QDir::toNativeSeparators(pdfPath)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printoutfile"));
    box.exec();
}

} // namespace common
