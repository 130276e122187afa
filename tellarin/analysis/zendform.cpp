// SPDX-License-Identifier: GPL-3.0-or-later
#include "zendform.h"

#include "mealexport.h"
#include "printout.h"
#include "savedsummary.h"

#include "tellarin/windownames.h"

#include "common/text/sectionsave.h"
#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/endprintout.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/inputdialog.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace tellarin {

using namespace Qt::StringLiterals;

// Builds the end screen: an outline, the box that tells where the export lies, the print-and-end
// and end buttons, artwork, and a message label for failures.
Zendform::Zendform(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::zendform, programTitle), m_shared(shared)
{
    setFont(common::boldFont(9.75));
    // The end is final: nothing may add to a meal or save a summary once the results
    // are written, so this window takes all input until the program ends.
    setWindowModality(Qt::ApplicationModal);

    // The outline covers the whole window area.
    auto *Shape1 = new common::Shape(this, u"Shape1"_s);
    Shape1->setOutline(common::colour::outline);
    common::placeTwips(Shape1, 0, 0, 15360, 11520);

    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setTextFont(common::boldFont(9.75));
    common::placeTwips(Picture1, 720, 2400, 13095, 1695);
    Picture1->setAccessibleName(u"where the results are saved"_s);

    Command1 = common::makeButtonAt(this, u"Command1"_s, u"print saved results and end"_s, 2520, 4440, 3495);
    QPushButton *end = common::makeButtonAt(this, u"end"_s, u"end without printing"_s, 9480, 4440, 3450);
    common::markWayOut(end);

    common::makeArtworkBox(this, u"Picture16"_s, u"cart"_s, 12720, 120, 2415, 1455);

    endmessage = common::makeMessageLabel(this, u"endmessage"_s);
    common::placeTwips(endmessage, 720, 5160, 13095, 2400);

    connect(Command1, &QPushButton::clicked, this, &Zendform::Command1_Click);
    connect(end, &QPushButton::clicked, this, &Zendform::end_Click);
}

// Order matters. resultsClosed is set first, so the meal and summary windows refuse any further
// change. Then the summaries file gets its finished line and is closed, and the meals are
// exported. The export location is shown only when the export is written and checked whole.
void Zendform::Form_Load()
{
    m_shared.meals.resultsClosed = true;
    const QString summariesFailure = closeSummariesFile();
    // Not const, because a clean write can still be replaced by the result of checkWhole.
    QString exportFailure = writeExport();
    // Written is not yet kept: the folder may have gone while the program ran.
    if (exportFailure.isEmpty())
        exportFailure = m_shared.results.exportFile.checkWhole();
    if (exportFailure.isEmpty())
        tellWhereTheExportLies();
    QStringList failures;
    if (!exportFailure.isEmpty())
        failures << common::saveFailure(u"The foods of the meals"_s, exportFailure) + u'.';
    // A summaries file that is gone outranks a failure in closing it, so only one of the two lines
    // is reported.
    if (const QString gone = m_shared.results.summariesFile.checkWhole(); !gone.isEmpty())
        failures << u"The saved results are not kept (%1), so they cannot be printed."_s.arg(gone);
    else if (!summariesFailure.isEmpty())
        failures << u"The saved results may be incomplete (%1)."_s.arg(summariesFailure);
    if (!failures.isEmpty()) {
        endmessage->setText(failures.join(u"\n\n"));
        endmessage->show();
    }
}

// Two blank lines come first, then the location. In the fallback case the folder is named in full.
void Zendform::tellWhereTheExportLies()
{
    Picture1->endLine();
    Picture1->endLine();
    // After a failed start-up the results went to another folder: the user has to be
    // told which, or the file is looked for where it is not.
    if (!m_shared.results.resultsInFallback) {
        Picture1->line(common::Tab {5},
                       u"Data for individual foods have been saved in the file foodout.csv in your "
                       u"temporary file storage area");
    } else {
        Picture1->line(common::Tab {5},
                       u"Data for individual foods have been saved in the file foodout.csv in the "
                       u"folder");
        // absolutePath of the file's info gives its folder. For example, /tmp/run/foodout.csv
        // shows as /tmp/run, with native separators on each platform.
        Picture1->line(common::Tab {5}, QDir::toNativeSeparators(QFileInfo(m_shared.results.csvpath).absolutePath()));
    }
    Picture1->line(common::Tab {5},
                   u"You can open this file with spreadsheet software to print out detailed "
                   u"results or perform further calculations");
}

// Appends finishedLine as the last section, then closes. A close error is returned only when the
// append succeeded, so the first failure is the one reported.
QString Zendform::closeSummariesFile()
{
    common::ResultsFile &file = m_shared.results.summariesFile;
    QString failure = common::appendSection(file, QStringList {QString::fromUtf16(finishedLine)});
    if (!file.close() && failure.isEmpty())
        failure = file.errorString();
    return failure;
}

// The export file is not closed here; endTheProgram closes it.
QString Zendform::writeExport()
{
    return common::appendSection(m_shared.results.exportFile,
                                 [this](common::TextOutput &out) { writeMealExport(out, m_shared.meals); });
}

// The file is checked before the name is asked. The program ends only when print succeeds; on
// failure this window stays open with the reason.
void Zendform::Command1_Click()
{
    // The name is asked only for a printout that can be made.
    if (const QString gone = m_shared.results.summariesFile.checkWhole(); !gone.isEmpty()) {
        showPrintFailure(u"The saved results could not be read back for printing: %1."_s.arg(gone));
        return;
    }
    const QString name =
        common::inputBox(this, u"Please enter your name to identify your printout"_s, QString(), QString(), 2000, 5000);
    if (print(name))
        endTheProgram();
}

// If the summaries file failed earlier, its error is handed to printSavedSummaries as incomplete.
// A clean file passes an empty string.
bool Zendform::print(const QString &name)
{
    const common::ResultsFile &summaries = m_shared.results.summariesFile;
    const QString incomplete = summaries.failed() ? summaries.errorString() : QString();
    common::PrintoutResult printed = common::printAtTheEnd(
        this, programTitle,
        {.savedPath = m_shared.results.txtpath,
         .openPrinter = m_shared.openPrinter,
         .compose = [&name, &incomplete](common::ReportPrinter &printer, common::FieldReader &saved) {
             printSavedSummaries(printer, saved, name, incomplete);
         }});
    // The print job lives with this window until the program ends.
    printer = std::move(printed.printer);
    // Every failure case shows its reason and falls through to return false.
    switch (printed.failure) {
    case common::PrintoutFailure::none:
        return true;
    case common::PrintoutFailure::unreadable:
        showPrintFailure(u"The saved results could not be read back for printing: %1"_s.arg(printed.why));
        break;
    case common::PrintoutFailure::noPrinter:
        showPrintFailure(u"Nothing could be printed: %1"_s.arg(printed.why));
        break;
    case common::PrintoutFailure::unfinished:
        showPrintFailure(u"The printout could not be completed: %1"_s.arg(printed.why));
        break;
    }
    return false;
}

void Zendform::showPrintFailure(const QString &message)
{
    // Trying again would meet the same failure; the way out is to end without printing.
    Command1->hide();
    // What the load had to report stays above.
    QString text = endmessage->isVisibleTo(this) ? endmessage->text() + u"\n\n"_s : QString();
    // Each failure adds to the text, so a second failure stacks below the first.
    text += message + u"\n\nClick \"end without printing\" to leave the program."_s;
    endmessage->setText(text);
    endmessage->show();
}

void Zendform::end_Click()
{
    endTheProgram();
}

// Both the end button and the close box come here. The export file is closed before the window
// registry ends the program.
void Zendform::endTheProgram()
{
    m_shared.results.exportFile.close();
    windows().endProgram();
}

// Closing the window ends the program without printing and accepts the close.
void Zendform::closeEvent(QCloseEvent *event)
{
    endTheProgram();
    event->accept();
}

} // namespace tellarin
