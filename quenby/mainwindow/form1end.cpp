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
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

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
    if (!textSaved || !exportSaved) {
        // What was written before the failure is in the files; say what went wrong.
        for (const common::ResultsFile *file : {&m_shared.resultsFile, &m_shared.exportFile})
            if (file->failed())
                Picture8->line(u"  Not everything could be saved: ", file->errorString());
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
    if (m_shared.txtpath.isEmpty() || !QFileInfo::exists(m_shared.txtpath))
        return;
    QString name;
    const auto askTheName = [this, &name](common::ReportPrinter &printer) {
        printer.setFont(u"courier"_s, 10);
        common::setNormalPointer();
        name = common::inputBox(this, u"Please enter your name to identify your printout"_s, programTitle, QString(),
                                500, 2800);
        common::setBusyPointer();
        Picture6->show();
    };
    const auto print = [this, &name](common::ReportPrinter &printer, common::FieldReader &results) {
        printSavedResults(results, printchoice, name, printer);
    };
    const common::PrintoutResult printed = common::printAtTheEnd(
        this, programTitle,
        {.savedPath = m_shared.txtpath, .openPrinter = m_shared.openPrinter, .prepare = askTheName, .compose = print});
    if (printed.failure != common::PrintoutFailure::none)
        tellUser(u"printfailure"_s,
                 u"The saved results could not be printed: %1\n\nThey are kept in %2."_s.arg(
                     printed.why, QDir::toNativeSeparators(m_shared.txtpath)));
}

void Form1::tellUser(const QString &objectName, const QString &text)
{
    common::setNormalPointer();
    QMessageBox box(QMessageBox::Warning, programTitle, text, QMessageBox::Ok, this);
    box.setObjectName(objectName);
    box.exec();
}

} // namespace quenby
