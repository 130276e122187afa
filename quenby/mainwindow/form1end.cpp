// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the run on the main window: closing the results files, the print choice and
// the printout.

#include "form1.h"

#include "printout.h"

#include "quenby/windownames.h"

#include "common/ui/endprintout.h"
#include "common/ui/inputdialog.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace quenby {

void Form1::Command1_Click()
{
    // A second run has no results of its own to print.
    if (m_startRefused) {
        windows().endProgram();
        return;
    }
    const bool textSaved = m_shared.resultsFile.close();
    const bool exportSaved = m_shared.exportFile.close();
    Picture7->hide();
    Picture1->hide();
    Frame3->show();
    Command1->hide();
    for (QPushButton *button : {gobrowse, addbyno, goactivity, goprotreq, goprotq, gosources})
        button->hide();
    // Ended before the data load, the run has no files to tell of.
    if (!m_shared.txtpath.isEmpty())
        tellWhatIsKept(textSaved && exportSaved);
}

void Form1::tellWhatIsKept(bool allSaved)
{
    const std::pair<const common::ResultsFile *, QString> files[] {
        {&m_shared.resultsFile, u"The results you saved to print"_s},
        {&m_shared.exportFile, u"The foods you added to meals"_s}};
    const bool allThere = std::all_of(std::begin(files), std::end(files),
                                      [](const auto &file) { return file.first->checkWhole().isEmpty(); });
    if (allThere) {
        // The files named since the data load are there: what was written before a failure is
        // in them; say what went wrong.
        if (!allSaved)
            for (const auto &[file, what] : files)
                if (file->failed())
                    Picture8->line(u"  Not everything could be saved: ", file->errorString());
        return;
    }
    // Where the results were said to be saved is no longer true: say what is.
    Picture8->clear();
    for (const auto &[file, what] : files) {
        if (const QString gone = file->checkWhole(); !gone.isEmpty())
            Picture8->line(u"  ", what, u" are not kept: ", gone, u".");
        else if (file->failed())
            Picture8->line(u"  Not everything could be saved: ", file->errorString());
        else
            Picture8->line(u"  ", what, u" are kept in ", QDir::toNativeSeparators(file->path()), u".");
    }
}

void Form1::printOption_Click(PrintChoice choice)
{
    printchoice = choice;
    Command2->show();
}

void Form1::Picture3_Click()
{
    printOption_Click(PrintChoice::nothing);
    // The frame shows the choice that the picture made.
    const QSignalBlocker blocker(Option8);
    Option8->setChecked(true);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Picture3_Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void Form1::Command2_Click()
{
    const common::BusyPointerGuard busy;
    if (printchoice != PrintChoice::nothing) {
        Frame3->hide();
        printAndReport();
    }
    windows().endProgram();
}

void Form1::printAndReport()
{
    // Ended before the data load: there is nothing saved to print.
    if (m_shared.txtpath.isEmpty())
        return;
    const common::ResultsFile &results = m_shared.resultsFile;
    // A file that no longer holds what was saved cannot be printed: no name is asked for it.
    if (const QString gone = results.checkWhole(); !gone.isEmpty()) {
        tellUser(u"printfailure"_s,
                 u"The saved results could not be printed: they cannot be read back (%1)."_s.arg(gone));
        return;
    }
    const QString incomplete = results.failed() ? results.errorString() : QString();
    QString name;
    const auto askTheName = [this, &name](common::ReportPrinter &printer) {
        printer.setFont(u"courier"_s, 10);
        common::setNormalPointer();
        name = common::inputBox(this, u"Please enter your name to identify your printout"_s, programTitle, QString(),
                                500, 2800);
        common::setBusyPointer();
        Picture6->show();
    };
    const auto print = [this, &name, &incomplete](common::ReportPrinter &printer, common::FieldReader &saved) {
        printSavedResults(saved, printchoice, name, printer, incomplete);
    };
    const common::PrintoutResult printed = common::printAtTheEnd(
        this, programTitle,
        {.savedPath = m_shared.txtpath, .openPrinter = m_shared.openPrinter, .prepare = askTheName, .compose = print});
    if (printed.failure == common::PrintoutFailure::none)
        return;
    const QString path = QDir::toNativeSeparators(m_shared.txtpath);
    QString kept = u"They are kept in %1."_s.arg(path);
    if (results.failed())
        kept = results.bytesWritten() > 0
            ? u"%1 holds what was saved of them before this failure: %2"_s.arg(path, results.errorString())
            : u"None of them could be kept: %1"_s.arg(results.errorString());
    tellUser(u"printfailure"_s, u"The saved results could not be printed: %1\n\n%2"_s.arg(printed.why, kept));
}

void Form1::tellUser(const QString &objectName, const QString &text)
{
    common::setNormalPointer();
    QMessageBox box(QMessageBox::Warning, programTitle, text, QMessageBox::Ok, this);
    box.setObjectName(objectName);
    box.exec();
}

} // namespace quenby
