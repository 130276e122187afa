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

// Why a printout went into a file rather than to the printer; empty when no printer is set up,
// the plain case, whose file alone is told.
QString whyNotPrinted(const Delivery &delivery)
{
    switch (delivery.way) {
    case Delivery::Way::printed:
    case Delivery::Way::waiting:
    case Delivery::Way::savedNoPrinter:
        break;
    case Delivery::Way::savedPrinterGone:
        return u"The default printer %1 no longer exists."_s.arg(delivery.printer);
    case Delivery::Way::savedNoService:
        return u"The print service does not answer, so nothing could be printed on the default printer %1."_s.arg(
            delivery.printer);
    case Delivery::Way::savedRefused:
        return u"Nothing was printed: the printer %1 refused the printout, saying: %2"_s.arg(delivery.printer,
                                                                                             delivery.reason);
    case Delivery::Way::savedNoPrinting:
        return u"Nothing was printed: the program's printing could not be loaded (%1)."_s.arg(delivery.reason);
    }
    return {};
}

Delivery::Way savedBecause(PrinterAnswer::Status status)
{
    switch (status) {
    case PrinterAnswer::Status::ready:
    case PrinterAnswer::Status::noDefault:
        break;
    case PrinterAnswer::Status::gone:
        return Delivery::Way::savedPrinterGone;
    case PrinterAnswer::Status::noService:
        return Delivery::Way::savedNoService;
    case PrinterAnswer::Status::refused:
        return Delivery::Way::savedRefused;
    case PrinterAnswer::Status::unavailable:
        return Delivery::Way::savedNoPrinting;
    }
    return Delivery::Way::savedNoPrinter;
}

// The printer's own paper, within margins of at least those of the PDF file.
QPageLayout layoutOn(const QPageSize &paper, const QMarginsF &unprintable = {})
{
    const double least = 10;
    const QMarginsF margins(std::max(least, unprintable.left()), std::max(least, unprintable.top()),
                            std::max(least, unprintable.right()), std::max(least, unprintable.bottom()));
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Point);
}

} // namespace

DevicePrinter::DevicePrinter(const PrintoutPlaces &places, const QString &documentName, const QPageSize &pdfPageSize)
    : m_service(places.printModule), m_places(places), m_documentName(documentName), m_layout(layoutOn(pdfPageSize)),
      m_font(printerFont(u"courier"_s, 10))
{
    m_pages.append(QList<Line>());
    // Asked at the end of the run, as it is then: printers come and go while a program runs.
    const PrinterAnswer found = m_service.defaultPrinter();
    m_delivery.printer = found.printer;
    m_delivery.reason = found.reason;
    if (found.status == PrinterAnswer::Status::ready) {
        if (found.paper.isValid())
            m_layout = layoutOn(found.paper, found.margins);
        m_open = true;
        return;
    }
    m_delivery.way = savedBecause(found.status);
    // The file is opened first, so that a folder that will not take it is told before
    // anything is printed.
    m_open = openPdf();
}

bool DevicePrinter::openPdf()
{
    QString path = m_places.pdfPath;
    // Beside results whose folder was removed during the run, the user's home takes it.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir() && !m_places.fallbackFolder.isEmpty())
        path = joinPath(m_places.fallbackFolder, QFileInfo(path).fileName());
    m_delivery.file = path;
    m_pdfFile = std::make_unique<QSaveFile>(path);
    if (!m_pdfFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = pdfFailure(path, m_pdfFile->errorString());
        if (const QString why = whyNotPrinted(m_delivery); !why.isEmpty())
            m_error = why + u' ' + m_error;
        m_pdfFile.reset();
        return false;
    }
    return true;
}

DevicePrinter::~DevicePrinter()
{
    finish();
}

void DevicePrinter::setFont(const QString &name, double pointSize)
{
    m_font = printerFont(name, pointSize);
}

void DevicePrinter::newPage()
{
    if (!m_open)
        return;
    if (!pendingLine().isEmpty())
        endLine();
    m_pages.append(QList<Line>());
}

void DevicePrinter::lineFinished(const QString &line)
{
    if (m_open)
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

QByteArray DevicePrinter::drawPdf()
{
    // Made in memory, where no write can fail unseen; the printer and the file get it whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setPageLayout(m_layout);
        writer.setTitle(m_documentName);
        QPainter painter;
        if (!painter.begin(&writer)) {
            m_error = u"The printout could not be started."_s;
            return {};
        }
        m_device = &writer;
        m_painter = &painter;
        printPages(fittingScale());
        if (!painter.end() && m_error.isEmpty())
            m_error = u"The printout could not be completed."_s;
        m_device = nullptr;
        m_painter = nullptr;
    }
    return pdf.data();
}

bool DevicePrinter::finish()
{
    if (m_finished || !m_open)
        return m_error.isEmpty();
    m_finished = true;
    if (!pendingLine().isEmpty())
        endLine();
    const QByteArray pdf = drawPdf();
    m_pages = {QList<Line>()};
    if (!m_error.isEmpty()) {
        m_pdfFile.reset();
        return false;
    }
    if (m_delivery.way == Delivery::Way::printed)
        sendToPrinter(pdf);
    else
        savePdf(pdf);
    return m_error.isEmpty();
}

void DevicePrinter::sendToPrinter(const QByteArray &pdf)
{
    const PrinterAnswer sent = m_service.submit(m_delivery.printer, m_documentName, pdf);
    m_delivery.reason = sent.reason;
    m_delivery.job = sent.job;
    if (sent.status == PrinterAnswer::Status::ready) {
        m_delivery.way = sent.stopped ? Delivery::Way::waiting : Delivery::Way::printed;
        return;
    }
    // Not printed, it is kept as when there is no printer.
    m_delivery.way = savedBecause(sent.status);
    if (openPdf())
        savePdf(pdf);
}

void DevicePrinter::savePdf(const QByteArray &pdf)
{
    // The folder of the results may have gone since the file was opened there.
    if (!QFileInfo(QFileInfo(m_delivery.file).absolutePath()).isDir()) {
        m_pdfFile.reset();
        if (!openPdf())
            return;
    }
    const QString &path = m_delivery.file;
    QString failure;
    if (!(writeCompletely(*m_pdfFile, pdf) && m_pdfFile->commit()))
        failure = m_pdfFile->errorString();
    else
        failure = checkFileHolds(path, pdf.size());
    // Not committed, the file is discarded: nothing half-written lies under the name, and
    // an earlier file of that name stays as it was.
    m_pdfFile.reset();
    if (failure.isEmpty())
        return;
    m_error = pdfFailure(path, failure);
    if (const QString why = whyNotPrinted(m_delivery); !why.isEmpty())
        m_error = why + u' ' + m_error;
}

std::unique_ptr<ReportPrinter> openPrinterBeside(const QString &resultsPath, const QString &documentName,
                                                 const QString &printModule)
{
    const QString folder = QFileInfo(resultsPath).absolutePath();
    return std::make_unique<DevicePrinter>(
        PrintoutPlaces {printModule, joinPath(folder, u"foodout.pdf"_s), fallbackFolder()}, documentName);
}

QString deliveryText(const Delivery &delivery)
{
    const QString file = QDir::toNativeSeparators(delivery.file);
    switch (delivery.way) {
    case Delivery::Way::printed:
        return {};
    case Delivery::Way::waiting: {
        const QString said = delivery.reason.isEmpty() ? QString() : u" (%1)"_s.arg(delivery.reason);
        return u"The printer %1 is stopped%2. The printout waits there as job %3 and is printed when the printer "
               u"is started again."_s.arg(delivery.printer, said)
                   .arg(delivery.job);
    }
    case Delivery::Way::savedNoPrinter:
        return u"No printer is set up on this computer, so the printout has been saved as\n%1"_s.arg(file);
    default:
        return whyNotPrinted(delivery) + u"\n\nThe printout has been saved as\n%1"_s.arg(file);
    }
}

void showDelivery(QWidget *parent, const QString &caption, const Delivery &delivery)
{
    const bool plain = delivery.way == Delivery::Way::savedNoPrinter;
    QMessageBox box(plain ? QMessageBox::Information : QMessageBox::Warning, caption, deliveryText(delivery),
                    QMessageBox::Ok, parent);
    box.setObjectName(delivery.savedToFile() ? u"printoutfile"_s : u"printoutwaits"_s);
    box.exec();
}

} // namespace common
