// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

struct printqueue_answer;

namespace common {

/// What the print service answered of a printer, or of a job sent to it.
struct PrinterAnswer {
    enum class Status {
        /// The printer is there and, after a job was sent, took it.
        ready,
        /// No default printer is named anywhere.
        noDefault,
        /// The printer named does not exist.
        gone,
        /// No print service answers.
        noService,
        /// The printer did not take the job.
        refused,
        /// The print module could not be loaded.
        unavailable,
    };
    Status status = Status::unavailable;
    /// The printer's name, or the default that the settings name.
    QString printer;
    /// The print service's words (a stopped printer's message, a refusal), or the loader's.
    QString reason;
    bool stopped = false;
    /// The printer's paper; invalid when it names none.
    QPageSize paper;
    /// What the printer cannot print on, in points.
    QMarginsF margins;
    /// The job's number, once the printer took it.
    int job = 0;
};

/// The print service, through the program's print module: the module and the print service's
/// client library are loaded from its path the first time they are asked, and stay loaded.
class PrintService {
public:
    explicit PrintService(const QString &modulePath);

    /// The default printer, its state and its paper.
    PrinterAnswer defaultPrinter();
    /// Sends the PDF document to the printer as one job named title.
    PrinterAnswer submit(const QString &printer, const QString &title, const QByteArray &pdf);

private:
    bool load(PrinterAnswer &answer);
    static PrinterAnswer answerOf(const printqueue_answer &answer);

    QLibrary m_module;
    void (*m_findDefault)(printqueue_answer *) = nullptr;
    void (*m_submit)(const char *, const char *, const char *, size_t, printqueue_answer *) = nullptr;
};

/// The print module installed with a program, as the build lays it out beside the program's
/// folder and an install beside its bin folder.
QString printModulePath(const QString &executableFolder);

} // namespace common
