// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "databasetexts.h"
#include "dataload.h"
#include "printout.h"
#include "wrappingoption.h"

#include "quenby/windownames.h"

#include "common/text/datafolder.h"
#include "common/text/resultspaths.h"
#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QDir>
#include <QFontMetrics>

#include <algorithm>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// Each study button is 2535 twips wide and starts hidden; only Command5_Click shows them, and only
// after every data file has been read and both results files created.
QPushButton *studyButton(QWidget *parent, const char16_t *name, const char16_t *caption, int left, int top)
{
    QPushButton *button =
        common::makeButtonAt(parent, QString::fromUtf16(name), QString::fromUtf16(caption), left, top, 2535);
    button->hide();
    return button;
}

// Breaks a text into lines that fit the width in the font, at blanks where it can.
QStringList wrapped(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n')) {
        QString line;
        for (const QString &word : paragraph.split(u' ')) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            // Testing for an empty line first keeps a single word wider than the width, such as a
            // long path, whole on its own line instead of looping or cutting it.
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        // The last line of every paragraph is kept even when empty, so a blank line between
        // paragraphs survives as an empty line.
        lines << line;
    }
    return lines;
}

} // namespace

// Sibling widgets made later lie above earlier ones, so the white and outline shapes made first in
// createIntroduction form the background of everything after them.
Form1::Form1(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::Form1, programTitle), m_shared(shared)
{
    createIntroduction();
    createDatabaseChoice();
    createReferenceChoice();
    createStudyButtons();
    createEndControls();
}

void Form1::createIntroduction()
{
    auto *Shape1 = new common::Shape(this, u"Shape1"_s);
    Shape1->setFill(common::colour::white);
    common::placeTwips(Shape1, 0, 0, 7680, 5460);
    // The outline spans 9600 by 6840 twips, wider than the white area, so it also encloses the
    // grey note at 7800 plus 1800 and the results place at 120 plus 9372.
    auto *Shape2 = new common::Shape(this, u"Shape2"_s);
    Shape2->setOutline(common::colour::outline);
    common::placeTwips(Shape2, 0, 0, 9600, 6840);

    QLabel *Label3 = common::makeLabel(this, u"Label3"_s, u"Quenby"_s);
    Label3->setFont(common::boldFont(24));
    common::setTextColor(Label3, common::colour::darkGreen);
    common::placeTwips(Label3, 480, 360, 4932, 492);

    QLabel *Label4 =
        common::makeLabel(this, u"Label4"_s,
                          u"A program to investigate the nutrient content of foods, sources of nutrients, and nutrient "
                          "requirements."_s);
    Label4->setFont(common::boldFont());
    common::setTextColor(Label4, common::colour::blue);
    Label4->setWordWrap(true);
    common::placeTwips(Label4, 480, 1080, 4815, 420);

    // Picture3 sends its events through Form1's event filter, which handles the clickable scales.
    Picture5 = common::makeArtworkBox(this, u"Picture5"_s, u"fruit"_s, 360, 1680, 1215, 1335);
    Picture3 = new common::PictureBox(this, u"Picture3"_s);
    Picture3->setArtwork(common::artwork(u"scales"_s));
    Picture3->setAccessibleName(common::artworkWords(u"scales"_s));
    Picture3->setCursor(Qt::PointingHandCursor);
    Picture3->installEventFilter(this);
    common::placeTwips(Picture3, 6120, 240, 1335, 1215);

    Picture2 = new common::PictureBox(this, u"Picture2"_s);
    Picture2->setForeColor(common::colour::grey);
    // As wide as its longest line, to the outline's edge; the outline shows through its ground.
    common::placeTwips(Picture2, 7800, 1320, 1800, 3972);
    Picture2->setAutoFillBackground(false);
    Picture2->setAccessibleName(u"note on screen resolution"_s);

    // Picture7, Picture1, Label1 and Picture8 stay hidden until Command5_Click starts the load or
    // refuseSecondRun runs; showLoadFailure later moves and enlarges Picture1.
    Picture7 = new common::PictureBox(this, u"Picture7"_s);
    Picture7->setTextFont(common::sansFont(7.5));
    common::placeTwips(Picture7, 1680, 2520, 5895, 735);
    Picture7->setAccessibleName(u"note on saving results"_s);
    Picture7->hide();

    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setTextFont(common::italicFont());
    common::placeTwips(Picture1, 1680, 3840, 5892, 372);
    Picture1->setAccessibleName(u"progress"_s);
    Picture1->hide();

    Label1 = common::makeLabel(this, u"Label1"_s);
    Label1->setAlignment(Qt::AlignCenter);
    common::placeTwips(Label1, 240, 5520, 7452, 252);
    Label1->hide();

    Picture8 = new common::PictureBox(this, u"Picture8"_s);
    common::placeTwips(Picture8, 120, 5880, 9372, 852);
    Picture8->setAccessibleName(u"where the results are saved"_s);
    Picture8->hide();
}

void Form1::createDatabaseChoice()
{
    // Frame1 and Frame2 share the place 240, 3120 and are shown one at a time: choosing a database
    // reveals OK, and OK swaps Frame1 for Frame2.
    Frame1 =
        common::makeFrame(this, u"Frame1"_s, u"You may use one of these two databases of nutrient analysis of foods"_s,
                          common::colour::cyan);
    common::placeTwips(Frame1, 240, 3120, 6495, 1815);
    // The citations run to several lines.
    Option1 = new WrappingOption(Frame1, u"Option1"_s, textsOf(Database::foods856).option);
    common::placeTwips(Option1, 120, 240, 4935, 780);
    Option2 = new WrappingOption(Frame1, u"Option2"_s, textsOf(Database::foods470).option);
    common::placeTwips(Option2, 120, 1020, 4935, 780);
    Command4 = common::makeButtonAt(Frame1, u"Command4"_s, u"OK"_s, 5160, 1320, 1215);
    Command4->hide();

    common::onSelected(Option1, this, [this] { databaseOption_Click(Database::foods856); });
    common::onSelected(Option2, this, [this] { databaseOption_Click(Database::foods470); });
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

void Form1::createReferenceChoice()
{
    Frame2 = common::makeFrame(
        this, u"Frame2"_s, u"You may use one of the following sets of Reference Intakes to evaluate meals and diets"_s,
        common::colour::yellow);
    // One option per set, down the frame; "OK" beside the last one.
    constexpr int firstTop = 360;
    constexpr int pitch = 480;
    int top = firstTop;
    // Options run down the frame 480 twips apart; with three sets they would sit at tops 360, 840
    // and 1320.
    for (const ReferenceSet set : referenceSets) {
        const ReferenceSetWords &words = wordsOf(set);
        QRadioButton *option = common::makeOption(Frame2, words.control, words.option);
        common::placeTwips(option, 120, top, 4215, 375);
        // A caption longer than that widens its option to the right.
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
        common::onSelected(option, this, [this, set] { referenceOption_Click(set); });
        top += pitch;
    }
    // The loop has already added one pitch past the last option, so it is taken back here.
    // Continuing the example, lastTop is 1320, the frame height becomes 1815, and 120 twips remain
    // below the 375-high option.
    const int lastTop = top - pitch;
    common::placeTwips(Frame2, 240, 3120, 6495, lastTop + 495);
    Command5 = common::makeButtonAt(Frame2, u"Command5"_s, u"OK"_s, 5160, lastTop, 1215);
    Command5->hide();
    Frame2->hide();

    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
}

void Form1::createStudyButtons()
{
    // Two columns of three at lefts 240 and 2880 and tops 3600, 4080 and 4560 fill the area the
    // choice frames leave when hidden.
    goactivity = studyButton(this, u"goactivity", u"Investigate energy needs", 240, 3600);
    goprotreq = studyButton(this, u"goprotreq", u"Investigate protein requirements", 240, 4080);
    goprotq = studyButton(this, u"goprotq", u"Investigate protein quality", 240, 4560);
    gobrowse = studyButton(this, u"gobrowse", u"Browse the supermarket", 2880, 3600);
    addbyno = studyButton(this, u"addbyno", u"Add a food by number", 2880, 4080);
    gosources = studyButton(this, u"gosources", u"Investigate sources of nutrients", 2880, 4560);

    connect(goactivity, &QPushButton::clicked, this, &Form1::goactivity_Click);
    connect(goprotreq, &QPushButton::clicked, this, &Form1::goprotreq_Click);
    connect(goprotq, &QPushButton::clicked, this, &Form1::goprotq_Click);
    connect(gobrowse, &QPushButton::clicked, this, &Form1::gobrowse_Click);
    connect(addbyno, &QPushButton::clicked, this, &Form1::addbyno_Click);
    connect(gosources, &QPushButton::clicked, this, &Form1::gosources_Click);
}

void Form1::createEndControls()
{
    Command1 = common::makeButtonAt(this, u"Command1"_s, u"End the program"_s, 5400, 5040, 2175);
    common::markWayOut(Command1);

    // The print choice frame and the printing box are built hidden; nothing in this file shows
    // them.
    Frame3 = common::makeFrame(this, u"Frame3"_s, u"Select one of the following options"_s, common::colour::cyan);
    common::placeTwips(Frame3, 240, 2640, 7332, 1932);
    Option6 = common::makeOption(Frame3, u"Option6"_s, captionOf(PrintChoice::all));
    common::placeTwips(Option6, 240, 360, 5400, 372);
    Option7 = common::makeOption(Frame3, u"Option7"_s, captionOf(PrintChoice::mealSummaries));
    common::placeTwips(Option7, 240, 840, 5400, 372);
    Option8 = common::makeOption(Frame3, u"Option8"_s, captionOf(PrintChoice::nothing));
    common::placeTwips(Option8, 240, 1320, 5400, 372);
    Command2 = common::makeButtonAt(Frame3, u"Command2"_s, u"OK"_s, 5760, 1320, 1452, 372);
    Command2->hide();
    Frame3->hide();

    Picture6 = new common::PictureBox(this, u"Picture6"_s);
    Picture6->setBorder(true);
    common::placeTwips(Picture6, 1680, 3240, 5892, 732);
    Picture6->setAccessibleName(u"printing"_s);
    Picture6->hide();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    common::onSelected(Option6, this, [this] { printOption_Click(PrintChoice::all); });
    common::onSelected(Option7, this, [this] { printOption_Click(PrintChoice::mealSummaries); });
    common::onSelected(Option8, this, [this] { printOption_Click(PrintChoice::nothing); });
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

// The defaults describe a 25-year-old man, 172 tall and weighing 67, whose diary puts all 24 hours
// in activity 1 and none in the others.
void Form1::Form_Load()
{
    printIntroductionTexts();
    common::setNormalPointer();

    // The person under study and the diary start so once per run; the studies change them.
    m_shared.person.persontype = PersonKind::man;
    m_shared.person.age = 25;
    m_shared.person.height = 172;
    m_shared.person.weight = 67;
    m_shared.diary.acthours.fill(0);
    m_shared.diary.actmins.fill(0);
    m_shared.diary.acthours[1] = 24;

    // The results folder is held from the start, so that a second start is told at once.
    const common::ResultsFolder::Result held =
        m_shared.resultsFolder.reserve({common::temporaryFolder(), common::fallbackFolder()});
    if (held.outcome == common::ResultsFolder::Outcome::HeldByAnotherRun)
        refuseSecondRun(held.folder);
}

void Form1::printIntroductionTexts()
{
    Picture7->line(u"As you use this program, you will be offered the chance of saving the results of");
    Picture7->line(u"your investigations to print - when you finish you will be offered the chance to");
    Picture7->line(u"print the saved results or not, as you choose.");

    // Each short piece fits the narrow grey note 1800 twips wide; the empty strings leave blank
    // lines between its paragraphs.
    for (const char16_t *line : {u"This area is only", u"visible if you are", u"using a high screen", u"resolution.",
                                 u"", u"All the essential", u"information will be in", u"the box to the left", u"",
                                 u"This area will contain", u"additional information,", u"and sometimes pictures.", u"",
                                 u"Even if you can see an", u"area to the right of, and", u"below this area, using",
                                 u"a very high screen", u"resolution, it will not", u"contain any information."})
        Picture2->line(QString::fromUtf16(line));
}

// OK appears only after an option is picked, so Command4_Click always moves on with a chosen
// database.
void Form1::databaseOption_Click(Database dbchoice)
{
    m_shared.dbchoice = dbchoice;
    Command4->show();
}

void Form1::Command4_Click()
{
    Frame1->hide();
    Frame2->show();
}

// As with the database, Command5 appears only after a set is chosen, so the load never runs with
// an unchosen refset.
void Form1::referenceOption_Click(ReferenceSet refset)
{
    m_shared.refset = refset;
    Command5->show();
}

void Form1::Command5_Click()
{
    Frame2->hide();
    Picture7->show();
    Picture8->show();
    // The busy pointer lasts for the rest of this method, covering the whole data load.
    const common::BusyPointerGuard busy;
    Picture1->show();
    Picture1->line(u"Please wait while the data files are read into memory");
    // repaint paints the message at once, because the load below runs before control returns to
    // the event loop.
    Picture1->repaint();

    // Any one data file chooses the folder of every data file.
    const common::DataFolder data =
        common::findDataFolder(dataFileNames(), QDir::currentPath(), m_shared.installedDataFolder);
    // With no folder holding the data files, nothing is read and no results file is touched.
    if (!data.found()) {
        showLoadFailure(u"The data files could not be read into memory:"_s, data.failure);
        return;
    }
    const QString temporaryFolder = common::temporaryFolder();
    const QString fallbackFolder = common::fallbackFolder();
    const DataLoadOutcome outcome = runDataLoad(m_shared, data.path, temporaryFolder, fallbackFolder);
    // A folder held by another run is reported through refuseSecondRun and takes precedence over
    // the failure text that runDataLoad also sets in that case.
    if (!outcome.runningWithResultsIn.isEmpty()) {
        refuseSecondRun(outcome.runningWithResultsIn);
        return;
    }
    // runDataLoad sets resultsCreated only when the outcome has no failure, so the place is
    // printed only on a full success.
    if (outcome.resultsCreated)
        printResultsPlace();
    if (!outcome.ok()) {
        // If dataRead is false, a data file was refused. Otherwise the data were read but the
        // results files could not be made in either folder, so both folders are named.
        const QString heading = !outcome.dataRead
            ? u"The data files could not be read into memory:"_s
            : u"The results files could not be created, neither in %1 nor in %2:"_s.arg(
                  QDir::toNativeSeparators(temporaryFolder), QDir::toNativeSeparators(fallbackFolder));
        showLoadFailure(heading, outcome.failure);
        return;
    }

    Picture1->hide();
    for (QPushButton *button : {gobrowse, addbyno, goactivity, goprotreq, goprotq, gosources})
        button->show();
    // foodcount is the number of the last record read before the end record, not a count. A file
    // whose last food is numbered 856 reads as 856 foods, even when numbers are skipped.
    Label1->setText(u"You have information about the composition of %1 foods"_s.arg(m_shared.foodcount));
    Label1->show();
}

// Starts with an empty line, then shows both results paths, wrapped so that each indented line
// still fits the box.
void Form1::printResultsPlace()
{
    Picture8->line();
    // Long paths continue on the next line, indented as the line.
    const QString indent = u"  "_s;
    const QString place =
        u"The results you save to print are saved in  "_s + m_shared.txtpath + u" and "_s + m_shared.csvpath;
    const QFont font = Picture8->textFont();
    // The wrap width subtracts the indent's width, as well as the same 8 that showLoadFailure
    // leaves, so the indent plus the wrapped text stays inside Picture8.
    for (const QString &line :
         wrapped(place, font, Picture8->width() - 8 - QFontMetrics(font).horizontalAdvance(indent)))
        Picture8->line(indent + line);
    Picture8->line(u"  These files are erased and created again each time the program is started.");
}

// m_startRefused records the refusal. The choice frames are hidden so that no load can start, and
// Picture1 is shown because it may still be hidden when this runs from Form_Load.
void Form1::refuseSecondRun(const QString &folder)
{
    m_startRefused = true;
    Frame1->hide();
    Frame2->hide();
    Picture7->hide();
    Picture8->hide();
    Picture1->show();
    showLoadFailure(u"Quenby is already running."_s,
                    u"It keeps its results in %1 and %2. This start leaves them as they are."_s.arg(
                        QDir::toNativeSeparators(common::joinPath(folder, u"foodout.txt"_s)),
                        QDir::toNativeSeparators(common::joinPath(folder, u"foodout.csv"_s))));
}

// Picture1 is cleared and moved over the frames' area at 240, 3120, enlarged to 7332 by 1860, and
// given a bold maroon font before the text is laid out.
void Form1::showLoadFailure(const QString &heading, const QString &failure)
{
    // The study buttons stay hidden: they would work on tables half read.
    Picture1->clear();
    common::placeTwips(Picture1, 240, 3120, 7332, 1860);
    Picture1->setTextFont(common::boldFont());
    Picture1->setForeColor(common::colour::maroon);
    const int width = Picture1->width() - 8;
    // The heading and the failure are wrapped separately. A failure holding several lines, such as
    // the joined results folder failures, becomes several paragraphs.
    QStringList lines = wrapped(heading, Picture1->textFont(), width);
    lines << wrapped(failure, Picture1->textFont(), width);
    lines << QString() << u"Please click \"End the program\" to leave Quenby."_s;
    for (const QString &line : std::as_const(lines))
        Picture1->line(line);
}

// Each study button opens its window from Form1 with a busy pointer and hides Form1 on the way.
void Form1::gobrowse_Click()
{
    windows().moveTo(window::browse1, window::Form1, common::Leave::Hide, common::Pointer::Busy);
}

void Form1::addbyno_Click()
{
    windows().moveTo(window::addfood, window::Form1, common::Leave::Hide, common::Pointer::Busy);
}

void Form1::goactivity_Click()
{
    windows().moveTo(window::person, window::Form1, common::Leave::Hide, common::Pointer::Busy);
}

void Form1::goprotreq_Click()
{
    windows().moveTo(window::protreq, window::Form1, common::Leave::Hide, common::Pointer::Busy);
}

void Form1::goprotq_Click()
{
    windows().moveTo(window::protq, window::Form1, common::Leave::Hide, common::Pointer::Busy);
}

void Form1::gosources_Click()
{
    // Unlike the other study buttons, this one passes Leave::Stay rather than Leave::Hide when
    // moving to the sources window.
    windows().moveTo(window::source, window::Form1, common::Leave::Stay, common::Pointer::Busy);
}

} // namespace quenby
