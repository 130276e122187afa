#pragma once

#include "../text/textoutput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace common {

/// The printer as the programs use it: a font chosen by name, text at tab columns, new
/// pages. A page that runs full is broken by the printer itself.
class ReportPrinter : public TextOutput {
public:
    /// Chooses the font: "courier new" and "courier" are a fixed-pitch font. A size of 0
    /// keeps the printer's size (10 points).
    virtual void setFont(const QString &name, double pointSize = 0) = 0;
    virtual void newPage() = 0;
    /// Ends the document and sends it; false when that failed.
    virtual bool finish() = 0;
    virtual QString errorString() const = 0;
};

/// Keeps what is printed, page by page, for tests.
class RecordingPrinter : public ReportPrinter {
public:
    RecordingPrinter();
    void setFont(const QString &name, double pointSize = 0) override;
    void newPage() override;
    bool finish() override;
    QString errorString() const override { return {}; }

    const QList<QStringList> &pages() const { return m_pages; }
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool isFinished() const { return m_finished; }

protected:
    void lineFinished(const QString &line) override;

private:
    QList<QStringList> m_pages;
    QString m_fontName;
    double m_fontSize = 0;
    bool m_finished = false;
};

/// Prints on the default printer, or into a PDF file when there is no printer.
class DevicePrinter : public ReportPrinter {
public:
    /// Opens the default printer, or the PDF file at pdfPath when the system has none.
    explicit DevicePrinter(const QString &pdfPath, const QString &documentName);
    ~DevicePrinter() override;

    /// False when the printer or the PDF file could not be opened (see errorString()).
    bool isOpen() const;
    /// True when the output goes to the PDF file.
    bool printsToFile() const { return m_toFile; }
    QString pdfPath() const { return m_pdfPath; }

    void setFont(const QString &name, double pointSize = 0) override;
    void newPage() override;
    bool finish() override;
    QString errorString() const override { return m_error; }

protected:
    void lineFinished(const QString &line) override;

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_pdfPath;
    QString m_error;
    bool m_toFile = false;
    double m_y = 0;
};

/// Tells the user where a printout written to a file lies; returns when the box is closed.
void showPrintoutFile(QWidget *parent, const QString &caption, const QString &pdfPath);

} // namespace common
