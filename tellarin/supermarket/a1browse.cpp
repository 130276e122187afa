// SPDX-License-Identifier: GPL-3.0-or-later
#include "a1browse.h"

#include "startupload.h"

#include "tellarin/windownames.h"

#include "common/text/datafolder.h"
#include "common/text/resultspaths.h"
#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// The first data file, and tellarin's only one.
const QString foodFileName = u"tellarindata.csv"_s;

// One button of the main aisle: the names of its button and picture box, its caption, the window
// it opens and its artwork. target is a reference to a window name, not a copy.
struct AisleButton {
    const char16_t *control;
    const char16_t *caption;
    const QString &target;
    const char16_t *picture;
    const char16_t *artwork;
};

// The aisles' buttons stand in two columns.
constexpr int buttonsPerColumn = 5;

} // namespace

// Every control is built here. The load and the clicks later decide which of the choice frame, the
// instruction, the failure text and the aisle controls are on the screen.
A1browse::A1browse(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::a1browse, programTitle), m_shared(shared)
{
    common::makeArtworkBox(this, u"Picture2"_s, u"cart"_s, 240, 120, 2415, 1455);
    common::makeArtworkBox(this, u"Picture3"_s, u"fruit"_s, 12720, 120, 2415, 1455);

    Frame1 = common::makeFrame(this, u"Frame1"_s, u"Compare nutrients with:"_s, common::colour::choiceFrame);
    common::placeTwips(Frame1, 4320, 2400, 6240, 2160);
    int top = 480;
    // The options follow referenceSets, so Daily Values is Option1 at top 480 and EU RDA is
    // Option2 at 1080. Each name is taken from the list's size before its own append.
    for (const ReferenceSet set : referenceSets) {
        QRadioButton *option =
            common::makeOption(Frame1, u"Option%1"_s.arg(Option.size() + 1), referenceSetWords(set).name);
        common::placeTwips(option, 360, top, 4200, 375);
        common::onPicked(option, this, [this, set] { Option_Click(set); });
        Option << option;
        top += 600;
    }
    // OK stays hidden until an option is picked, so the aisles cannot be reached without a
    // reference set.
    Command1 = common::makeButtonAt(Frame1, u"Command1"_s, u"OK"_s, 4800, 1560, 1215);
    Command1->hide();

    Label1 = common::makeLabel(this, u"Label1"_s,
                               u"You are in the main aisle - click a button to go to a section of the "
                               "supermarket"_s);
    common::setTextColor(Label1, common::colour::instruction);
    common::setBold(Label1);
    Label1->setAlignment(Qt::AlignCenter);
    common::placeTwips(Label1, 240, 1680, 14880, 375);
    Label1->hide();

    const AisleButton buttons[] = {
        {u"greengrocery", u"greengrocery", window::greengroceryform, u"Picture4", u"fruit"},
        {u"bakery", u"bakery and cereals", window::bakeryform, u"Picture6", u"bread"},
        {u"dairy", u"dairy, eggs, fats and oils", window::dairyform, u"Picture7", u"milk"},
        {u"fish", u"fish and seafood", window::fishform, u"Picture8", u"fish"},
        {u"meat", u"meat and poultry", window::meatform, u"Picture9", u"meat"},
        {u"beverages", u"soups and beverages", window::beverform, u"Picture5", u"drink"},
        {u"snacks", u"snacks and sweets", window::snackform, u"Picture10", u"sweets"},
        {u"sauces", u"sauces and condiments", window::sauceform, u"Picture11", u"sauce"},
        {u"canned", u"canned, dried and frozen foods", window::cannedform, u"Picture12", u"can"},
        {u"foodcourt", u"restaurants in the food court", window::foodcourtform, u"Picture13", u"restaurant"},
    };
    // index numbers the buttons 0 to 9 in table order and decides each button's column and row.
    int index = 0;
    for (const AisleButton &a : buttons) {
        // The first five buttons take the left column at 3000 and the rest the right at 8160.
        // Index 5 gets top 2280 + 0 × 1680 = 2280, level with index 0, and index 9 gets 2280 + 4 ×
        // 1680 = 9000.
        const int left = index < buttonsPerColumn ? 3000 : 8160;
        const int top = 2280 + (index % buttonsPerColumn) * 1680;
        // The picture stands 1500 twips right of the column's left edge, and its button 1140 below
        // the picture's top.
        common::PictureBox *picture = common::makeArtworkBox(
            this, QString::fromUtf16(a.picture), QString::fromUtf16(a.artwork), left + 1500, top, 1200, 1080);
        QPushButton *button = common::makeButtonAt(this, QString::fromUtf16(a.control), QString::fromUtf16(a.caption),
                                                   left, top + 1140, 4200);
        // The window name is copied into the lambda, so the button holds its own string rather
        // than reaching it through the table entry.
        const QString target = a.target;
        connect(button, &QPushButton::clicked, this,
                [this, target] { this->windows().moveTo(target, window::a1browse, common::Leave::Stay); });
        // All aisle controls start hidden. Command1_Click shows them once a set has been
        // confirmed.
        picture->hide();
        button->hide();
        aisleControls << picture << button;
        ++index;
    }

    // This label stays empty until showStartupFailure fills it and shows it over the area of the
    // choice frame.
    startupfailure = common::makeMessageLabel(this, u"startupfailure"_s);
    common::placeTwips(startupfailure, 1200, 2400, 12960, 3600);

    QPushButton *end = common::makeButtonAt(this, u"end"_s, u"end"_s, 13200, 10560, 1215);
    common::markWayOut(end);

    connect(Command1, &QPushButton::clicked, this, &A1browse::Command1_Click);
    connect(end, &QPushButton::clicked, this, &A1browse::end_Click);
}

// Clears any earlier pick, hides the choice until the food file is read, and arms the load for the
// next paint.
void A1browse::Form_Load()
{
    common::clearSelection(Option);
    // The user sees the window before the food file is read; the choice of reference values
    // waits for the load.
    Frame1->hide();
    // This is the only place that arms the load. A window that never had Form_Load stays NotArmed,
    // and runStartupLoadOnce then does nothing.
    m_load = Load::Armed;
}

bool A1browse::event(QEvent *event)
{
    // The load is queued from the first paint, so it runs once that paint is on the screen.
    if (event->type() == QEvent::Paint && m_load == Load::Armed) {
        // Moving to Queued before the timer fires stops later paints from queueing a second load.
        m_load = Load::Queued;
        // A zero-delay single shot runs only once control is back in the event loop, so the paint
        // being handled now is finished before the load starts.
        QTimer::singleShot(0, this, &A1browse::runStartupLoadOnce);
    }
    return Form::event(event);
}

void A1browse::runStartupLoadOnce()
{
    // Armed and Queued both go on. If a click runs the load before the queued timer fires, the
    // timer's later call finds Done and returns.
    if (m_load == Load::Done || m_load == Load::NotArmed)
        return;
    // Done is set before any work, so a load that fails below is never tried again by a later
    // call.
    m_load = Load::Done;
    // The food file is looked for in the current folder, and otherwise in the installed data
    // folder.
    const common::DataFolder data =
        common::findDataFolder({foodFileName}, QDir::currentPath(), m_shared.installedDataFolder);
    if (!data.found()) {
        // Nothing to load: the results files of an earlier run are left as they are.
        showStartupFailure(data.failure);
        return;
    }
    const QString temporaryFolder = common::temporaryFolder();
    const QString fallbackFolder = common::fallbackFolder();
    const StartupOutcome outcome =
        runStartupLoad(m_shared, QDir(data.path).filePath(foodFileName), temporaryFolder, fallbackFolder);
    if (outcome.ok) {
        Frame1->show();
        // The window opened with nothing for the task but "end".
        focusFirstControl();
        return;
    }
    // Failures are reported in this order: the food data first, then another running copy with the
    // paths of its results files, then the failure to open the results files.
    if (!outcome.dataFailure.isEmpty()) {
        showStartupFailure(outcome.dataFailure);
        return;
    }
    if (!outcome.runningWithResultsIn.isEmpty()) {
        showStartupFailure(
            u"Tellarin is already running, and keeps its results in %1 and %2. This start leaves them as they are."_s
                .arg(QDir::toNativeSeparators(common::joinPath(outcome.runningWithResultsIn, u"foodout2.txt"_s)),
                     QDir::toNativeSeparators(common::joinPath(outcome.runningWithResultsIn, u"foodout.csv"_s))));
        return;
    }
    // The retry's text is added only when it differs from the first. If both attempts fail the
    // same way, the user reads that reason once.
    QString text = outcome.firstFailure;
    if (outcome.retryFailure != outcome.firstFailure)
        text += u"\n\nTrying again with the results files in %1:\n%2"_s.arg(QDir::toNativeSeparators(fallbackFolder),
                                                                            outcome.retryFailure);
    showStartupFailure(text);
}

void A1browse::showStartupFailure(const QString &why)
{
    // This flag makes end_Click and the close handler of defineWindows end the program instead of
    // opening the end window.
    m_shared.results.startupFailed = true;
    Frame1->hide();
    startupfailure->setText(
        u"Tellarin cannot start.\n\n%1\n\nClose this window or click \"end\" to leave the program."_s.arg(why));
    startupfailure->show();
}

void A1browse::Option_Click(ReferenceSet set)
{
    // Picking another option simply overwrites the stored set. The last pick before OK is the one
    // the analyses use.
    m_shared.foods.refset = set;
    Command1->show();
}

void A1browse::Command1_Click()
{
    // The choice frame is hidden for good, so the set cannot be changed once the aisles are shown.
    Frame1->hide();
    Label1->show();
    for (QWidget *control : std::as_const(aisleControls))
        control->show();
}

void A1browse::end_Click()
{
    // The end window writes to the results files, which the load opens.
    runStartupLoadOnce();
    // This check comes after the load, because that load may only now have set startupFailed.
    if (m_shared.results.startupFailed) {
        windows().endProgram();
        return;
    }
    // The main aisle stays loaded behind the end window.
    windows().moveTo(window::zendform, window::a1browse, common::Leave::Stay);
}

void A1browse::closeEvent(QCloseEvent *event)
{
    // A close before the queued load still loads first. The close handler then sees the real
    // startupFailed and either ends the program or opens the end window.
    runStartupLoadOnce();
    Form::closeEvent(event);
}

} // namespace tellarin
