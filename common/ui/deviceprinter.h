// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../text/reportprinter.h"

#include <QFont>
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QSaveFile;
class QWidget;

namespace common {

/// Prints on the default printer, or into a PDF file when there is no printer.
///
/// The report is kept until finish(), then printed at one character size for all of it:
/// the size asked for (10 points) when a line of the layout's width (lineWidth(), else the
/// widest line) fits the printable width of the page in use, else the largest size at which
/// it fits, so that nothing is cut off.
class DevicePrinter : public ReportPrinter {
public:
    /// Opens the default printer, or the PDF file at pdfPath, of pdfPageSize, when the
    /// system has none.
    explicit DevicePrinter(const QString &pdfPath, const QString &documentName,
                           const QPageSize &pdfPageSize = QPageSize(QPageSize::A4));
    ~DevicePrinter() override;

    void setFont(const QString &name, double pointSize = 0) override;
    void newPage() override;
    /// Prints the report and sends it; the PDF file appears under its name only when it
    /// was written whole. False when any of that failed.
    bool finish() override;
    QString errorString() const override { return m_error; }
    bool isOpen() const override;
    /// True when the output goes to the PDF file.
    bool printsToFile() const override { return m_toFile; }
    /// The default printer's name, or the path of the PDF file.
    QString destination() const override { return m_toFile ? m_pdfPath : m_printerName; }

protected:
    void lineFinished(const QString &line) override;

private:
    struct Line {
        QFont font;
        QString text;
    };

    bool openPdf(const QPageSize &pageSize, const QString &documentName);
    double fittingScale() const;
    void printPages(double scale);
    void savePdf();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QBuffer> m_pdf;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    std::unique_ptr<QSaveFile> m_pdfFile;
    QPagedPaintDevice *m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    QList<QList<Line>> m_pages;
    QFont m_font;
    QString m_pdfPath;
    QString m_printerName;
    QString m_error;
    bool m_toFile = false;
};

/// The default printer; with none, foodout.pdf in the folder of the results file at
/// resultsPath, which is where the user looks for what the program wrote.
std::unique_ptr<ReportPrinter> openPrinterBeside(const QString &resultsPath, const QString &documentName);

/// Tells the user where a printout written to a file lies; returns when the box is closed.
void showPrintoutFile(QWidget *parent, const QString &caption, const QString &pdfPath);

} // namespace common
