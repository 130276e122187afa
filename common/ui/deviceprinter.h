// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printservice.h"

#include "../text/reportprinter.h"

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QSaveFile;
class QWidget;

namespace common {

/// Where a printout may go.
struct PrintoutPlaces {
    /// The print module, by its absolute path.
    QString printModule;
    /// The PDF file made when nothing is printed: foodout.pdf beside the results.
    QString pdfPath;
    /// Where the PDF goes instead when the folder of pdfPath is gone: the home folder.
    QString fallbackFolder;
};

/// Prints on the default printer of the print service, or into a PDF file when it cannot.
///
/// The report is kept until finish(), then drawn into a PDF on the printer's own paper at one
/// character size for all of it: the size asked for (10 points) when a line of the layout's
/// width (lineWidth(), else the widest line) fits the printable width of the page, else the
/// largest size at which it fits, so that nothing is cut off. The PDF goes to the printer as one
/// job; with no printer, or when the printer refuses it, into the PDF file, which appears under
/// its name only when written whole.
class DevicePrinter : public ReportPrinter {
public:
    /// Asks the print service for its default printer; with none that can be used, opens the PDF
    /// file, of pdfPageSize.
    DevicePrinter(const PrintoutPlaces &places, const QString &documentName,
                  const QPageSize &pdfPageSize = QPageSize(QPageSize::A4));
    ~DevicePrinter() override;

    void setFont(const QString &name, double pointSize = 0) override;
    void newPage() override;
    /// Draws the report and sends it, or saves it. False when that failed.
    bool finish() override;
    QString errorString() const override { return m_error; }
    bool isOpen() const override { return m_open; }
    /// Before finish(): where the printout is to go; after: where it went.
    Delivery delivery() const override { return m_delivery; }

protected:
    void lineFinished(const QString &line) override;

private:
    struct Line {
        QFont font;
        QString text;
    };

    bool openPdf();
    QByteArray drawPdf();
    double fittingScale() const;
    void printPages(double scale);
    void sendToPrinter(const QByteArray &pdf);
    void savePdf(const QByteArray &pdf);

    PrintService m_service;
    PrintoutPlaces m_places;
    QString m_documentName;
    QPageLayout m_layout;
    std::unique_ptr<QSaveFile> m_pdfFile;
    QPagedPaintDevice *m_device = nullptr;
    QPainter *m_painter = nullptr;
    QList<QList<Line>> m_pages;
    QFont m_font;
    QString m_error;
    Delivery m_delivery;
    bool m_open = false;
    bool m_finished = false;
};

/// The default printer; without one, foodout.pdf in the folder of the results file at
/// resultsPath, which is where the user looks for what the program wrote, or in the home
/// folder when that folder is gone.
std::unique_ptr<ReportPrinter> openPrinterBeside(const QString &resultsPath, const QString &documentName,
                                                 const QString &printModule);

/// What the user is told of a printout that did not simply print: where the PDF lies and why,
/// or that the job waits on a stopped printer.
QString deliveryText(const Delivery &delivery);

/// Tells the user what became of a printout that did not simply print; returns when the box is
/// closed.
void showDelivery(QWidget *parent, const QString &caption, const Delivery &delivery);

} // namespace common
