// SPDX-License-Identifier: GPL-3.0-or-later
#include "deviceprinter.h"

#include "fonts.h"

#include "../text/resultsfile.h"
#include "../text/resultspaths.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace common {

namespace {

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

QFont scaledFont(QFont font, double scale)
{
    if (scale != 1)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

QString pdfFailure(const QString &path, const QString &reason)
{
    return u"The printout could not be written to %1: %2."_s.arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

DevicePrinter::DevicePrinter(const QString &pdfPath, const QString &documentName, const QPageSize &pdfPageSize)
    : m_font(printerFont(u"courier"_s, 10)), m_pdfPath(pdfPath)
{
    m_pages.append(QList<Line>());
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        m_toFile = true;
        if (!openPdf(pdfPageSize, documentName))
            return;
    } else {
        m_printerName = defaultPrinter.printerName();
        m_printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
        // The paper that the printer is set up for, not a size of Qt's own, which would
        // lose the foot or the edge of a page that does not match.
        if (const QPageSize paper = defaultPrinter.defaultPageSize(); paper.isValid())
            m_printer->setPageSize(paper);
        m_printer->setDocName(documentName);
        m_device = m_printer.get();
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device)) {
        m_painter.reset();
        m_error = m_toFile ? pdfFailure(pdfPath, u"the PDF could not be started"_s)
                           : u"The printer %1 could not be used."_s.arg(m_printerName);
    }
}

bool DevicePrinter::openPdf(const QPageSize &pageSize, const QString &documentName)
{
    // The file is opened first, so that a folder that will not take it is told before
    // anything is printed; the PDF is made in memory, where no write can fail unseen.
    m_pdfFile = std::make_unique<QSaveFile>(m_pdfPath);
    if (!m_pdfFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = pdfFailure(m_pdfPath, m_pdfFile->errorString());
        m_pdfFile.reset();
        return false;
    }
    m_pdf = std::make_unique<QBuffer>();
    m_pdf->open(QIODevice::WriteOnly);
    m_pdfWriter = std::make_unique<QPdfWriter>(m_pdf.get());
    m_pdfWriter->setResolution(1200);
    m_pdfWriter->setPageLayout(
        QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    m_pdfWriter->setTitle(documentName);
    m_device = m_pdfWriter.get();
    return true;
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
    m_font = printerFont(name, pointSize);
}

void DevicePrinter::newPage()
{
    if (!m_painter)
        return;
    if (!pendingLine().isEmpty())
        endLine();
    m_pages.append(QList<Line>());
}

void DevicePrinter::lineFinished(const QString &line)
{
    if (m_painter)
        m_pages.last().append(Line {m_font, line});
}

double DevicePrinter::fittingScale() const
{
    const double printableWidth = m_device->width();
    const auto widestAt = [this](double scale) {
        double widest = 0;
        for (const QList<Line> &page : m_pages)
            for (const Line &line : page) {
                // Trailing blanks leave no mark on the paper.
                qsizetype end = line.text.size();
                while (end > 0 && line.text.at(end - 1).isSpace())
                    --end;
                if (end == 0)
                    continue;
                // A layout of a given width is scaled to that width: longer lines continue below.
                const QString measured = lineWidth() > 0 ? QString(lineWidth(), u'0') : line.text.left(end);
                const QFontMetricsF metrics(scaledFont(line.font, scale), m_device);
                widest = std::max(widest, metrics.horizontalAdvance(measured));
            }
        return widest;
    };
    const double widest = widestAt(1);
    if (widest <= printableWidth)
        return 1;
    // Glyph widths follow the size closely but not exactly: step down until it fits.
    double scale = printableWidth / widest;
    while (scale > 0.05 && widestAt(scale) > printableWidth)
        scale *= 0.995;
    return scale;
}

void DevicePrinter::printPages(double scale)
{
    const double pageHeight = m_device->height();
    bool firstPage = true;
    for (const QList<Line> &page : std::as_const(m_pages)) {
        double y = 0;
        const auto startPage = [&] {
            if (!m_device->newPage() && m_error.isEmpty())
                m_error = u"The printer could not start a new page."_s;
            y = 0;
        };
        if (!firstPage)
            startPage();
        firstPage = false;
        for (const Line &line : page) {
            const QFont font = scaledFont(line.font, scale);
            m_painter->setFont(font);
            const QFontMetricsF metrics(font, m_device);
            // A page that runs full goes on on the next page.
            if (y > 0 && y + metrics.height() > pageHeight)
                startPage();
            m_painter->drawText(QPointF(0, y + metrics.ascent()), line.text);
            y += metrics.lineSpacing();
        }
    }
}

bool DevicePrinter::finish()
{
    if (!m_painter)
        return m_error.isEmpty();
    if (!pendingLine().isEmpty())
        endLine();
    printPages(fittingScale());
    m_pages = {QList<Line>()};
    if (!m_painter->end() && m_error.isEmpty())
        m_error = u"The printout could not be completed."_s;
    m_painter.reset();
    if (m_toFile)
        savePdf();
    return m_error.isEmpty();
}

void DevicePrinter::savePdf()
{
    m_pdfWriter.reset();
    if (m_error.isEmpty() && !(writeCompletely(*m_pdfFile, m_pdf->data()) && m_pdfFile->commit()))
        m_error = pdfFailure(m_pdfPath, m_pdfFile->errorString());
    // Not committed, the file is discarded: nothing half-written lies under the name, and
    // an earlier file of that name stays as it was.
    m_pdfFile.reset();
    m_pdf.reset();
}

std::unique_ptr<ReportPrinter> openPrinterBeside(const QString &resultsPath, const QString &documentName)
{
    const QString folder = QFileInfo(resultsPath).absolutePath();
    return std::make_unique<DevicePrinter>(joinPath(folder, u"foodout.pdf"_s), documentName);
}

void showPrintoutFile(QWidget *parent, const QString &caption, const QString &pdfPath)
{
    QMessageBox box(QMessageBox::Information, caption,
                    u"No printer is set up on this computer, so the printout has been saved as\n%1"_s.arg(
                        QDir::toNativeSeparators(pdfPath)),
                    QMessageBox::Ok, parent);
    box.setObjectName(u"printoutfile"_s);
    box.exec();
}

} // namespace common
