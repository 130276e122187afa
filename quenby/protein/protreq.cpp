// SPDX-License-Identifier: GPL-3.0-or-later
#include "protreq.h"

#include "nitrogenbalance.h"
#include "nitrogenchart.h"
#include "proteinrequirementsection.h"

#include "quenby/windownames.h"

#include "common/text/sectionsave.h"
#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quenby {

using namespace Qt::StringLiterals;
namespace nb = nitrogenbalance;

namespace {

// Twips: the right-hand column shared by every button that the button lambda makes.
constexpr int buttonLeft = 8400;
constexpr int buttonWidth = 2175;

} // namespace

// Builds every control. The pad and the results start hidden. Form_Load writes the texts and
// starts the experiment.
Protreq::Protreq(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::protreq, u"Quenby: Nitrogen balance and protein requirements"_s), m_shared(shared)
{
    createExplanation();
    createPads();
    createResults();
    createButtons();
}

// The introduction, Label2 and Picture9, stands at top 600. The pad frame and the results share
// that space later, so Command2_Click hides the introduction before the pad shows.
void Protreq::createExplanation()
{
    Label1 = common::makeLabel(this, u"Label1"_s);
    Label1->setFont(common::boldFont(9.75));
    common::setTextColor(Label1, common::colour::navy);
    common::placeTwips(Label1, 120, 120, 10400, 360);

    Label2 = common::makeLabel(this, u"Label2"_s);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setFont(common::sansFont(9.75));
    common::placeTwips(Label2, 120, 600, 6000, 3000);

    Picture9 = common::makeArtworkBox(this, u"Picture9"_s, u"scales"_s, 6360, 600, 2400, 2400);

    Command2 = common::makeButtonAt(this, u"Command2"_s, u"Start the experiments"_s, 120, 3720, 2400);
    connect(Command2, &QPushButton::clicked, this, &Protreq::Command2_Click);
}

// Adds one column of digit options to intakePad inside Frame1. The option numbers run on from
// column to column: 1 to 3, then 4 to 13, then 14 to 23.
void Protreq::addPadColumn(const QString &frameName, int left, int width, int firstOption, int count, int zeros)
{
    intakePad.addColumn(Frame1,
                        common::digitColumn(frameName, firstOption, count, zeros,
                                            common::framedColumnLayout(left, 300, width), common::colour::choiceFrame),
                        this);
}

void Protreq::createPads()
{
    Frame1 = common::makeFrame(this, u"Frame1"_s, u" Protein intake (grams / day) "_s, common::colour::choiceFrame);
    common::placeTwips(Frame1, 120, 600, 4440, 3600 + 120);
    addPadColumn(u"Frame2"_s, 120, 1080, 1, 3, 2);
    addPadColumn(u"Frame3"_s, 1320, 960, 4, 10, 1);
    addPadColumn(u"Frame4"_s, 2400, 840, 14, 10, 0);
    intakePad.setUnitWords(u"grams of protein"_s);
    // The pad starts reset, before its first showing.
    intakePad.reset();
    Command3 = common::makeButtonAt(Frame1, u"Command3"_s, u"OK"_s, 3360, 3120, 960);
    connect(Command3, &QPushButton::clicked, this, &Protreq::Command3_Click);
    // Hidden until Command2_Click replaces the introduction with it.
    Frame1->hide();
}

void Protreq::createResults()
{
    Picture2 = new common::PictureBox(this, u"Picture2"_s);
    Picture2->setTextFont(common::fixedFont(8));
    common::placeTwips(Picture2, 120, 600, 1800, 2400);
    Picture2->setAccessibleName(u"protein intake of each week"_s);

    Picture3 = new common::PictureBox(this, u"Picture3"_s);
    Picture3->setTextFont(common::fixedFont(8));
    common::placeTwips(Picture3, 2040, 600, 7440, 2400);
    Picture3->setAccessibleName(u"daily N balance (mmol N /day)"_s);

    // Grey behind the chart, so that the white band of a child's growth shows.
    Picture4 = new common::PictureBox(this, u"Picture4"_s);
    Picture4->setBackColor(common::colour::silver);
    Picture4->setScale(common::PictureBox::Scale::Twips);
    common::placeTwips(Picture4, 120, 3120, 5772, 2892);
    Picture4->setAccessibleName(u"graph of the daily N balance"_s);

    Label3 = common::makeLabel(this, u"Label3"_s, u"positive balance"_s);
    common::placeTwips(Label3, 6000, 3120, 1500, 255);
    Label4 = common::makeLabel(this, u"Label4"_s, u"negative balance"_s);
    common::placeTwips(Label4, 6000, 5760, 1500, 255);

    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setForeColor(common::colour::navy);
    common::placeTwips(Picture1, 120, 6120, 8160, 480);
    Picture1->setAccessibleName(u"the white band of growth"_s);

    // All the results stay hidden until the first week's intake is confirmed.
    for (QWidget *hidden : std::initializer_list<QWidget *> {Picture2, Picture3, Picture4, Label3, Label4, Picture1})
        hidden->hide();
}

void Protreq::createButtons()
{
    const auto button = [this](const QString &name, const QString &caption, int top) {
        return common::makeButtonAt(this, name, caption, buttonLeft, top, buttonWidth);
    };
    Command4 = button(u"Command4"_s, u"Another week"_s, 3120);
    printit = button(u"printit"_s, u"Save to print"_s, 3600);
    Command5 = button(u"Command5"_s, u"Another experiment"_s, 4080);
    goperson = button(u"goperson"_s, u"Another person"_s, 4800);
    gotheory = button(u"gotheory"_s, u"See the theory"_s, 5280);
    gomain = button(u"gomain"_s, u"Back to main menu"_s, 5760);
    common::markWayOut(gomain);
    // These three appear only once a week has been run.
    for (QPushButton *hidden : {Command4, printit, Command5})
        hidden->hide();

    saveerror = common::makeMessageLabel(this, u"saveerror"_s);
    common::placeTwips(saveerror, 120, 6660, 10455, 480);

    connect(Command4, &QPushButton::clicked, this, &Protreq::Command4_Click);
    connect(printit, &QPushButton::clicked, this, &Protreq::printit_Click);
    connect(Command5, &QPushButton::clicked, this, &Protreq::Command5_Click);
    connect(goperson, &QPushButton::clicked, this, &Protreq::goperson_Click);
    connect(gotheory, &QPushButton::clicked, this, &Protreq::gotheory_Click);
    connect(gomain, &QPushButton::clicked, this, &Protreq::gomain_Click);
}

// nb::startExperiment must run first. The usual intake, the growth band and the chart frame read
// proteinreq, growthallowance and balancecap from the state it sets.
void Protreq::Form_Load()
{
    Picture1->line(u"  The white band in the graph above represents the amount of positive nitrogen balance");
    Picture1->line(u"  that we would expect for a ", personWord(m_shared.person.persontype), m_shared.person.age,
                   u"years old, who is still growing.");

    nb::startExperiment(m_shared.person, m_shared.experiment, m_shared.nitrogen);
    // A set randomseed gives the seed, so the same seed repeats the same daily balances. Otherwise
    // RandomSource's default is used.
    m_random =
        m_shared.nitrogen.randomseed ? common::RandomSource(m_shared.nitrogen.randomseed()) : common::RandomSource();

    Picture2->put(u" week", common::Tab {10}, u"intake");
    Picture3->put(u"daily N balance (mmol N /day)");

    const QString usual = QString::number(nb::usualIntake(m_shared.nitrogen.proteinreq));
    Label1->setText(u"Studies of protein requirements for a "_s + personWord(m_shared.person.persontype) + u" age "_s +
                    QString::number(m_shared.person.age) + u" : usual intake = "_s + usual + u" g protein /day"_s);
    const QString pronoun = pronounOf(m_shared.person.persontype);
    const QString possessive = possessiveOf(m_shared.person.persontype);
    const QString paragraph = u"\n\n"_s;
    Label2->setText(u"In this experiment you will vary your subject's protein intake until "_s + pronoun +
                    u" is just able to maintain nitrogen balance. This level of intake is just enough to meet "_s +
                    possessive + u" protein requirement."_s + paragraph +
                    u"You will also see the effect on nitrogen balance of a protein intake below "_s + possessive +
                    u" requirement, and the effect of an intake greater than "_s + possessive +
                    u" requirement after a period of inadequate intake."_s + paragraph + u"You should start using "_s +
                    possessive + u" usual intake, which is "_s + usual + u" grams of protein per day."_s);

    nitrogenchart::drawFrame(*Picture4, m_shared.nitrogen.growthallowance, m_shared.nitrogen.balancecap);
}

// Swaps the introduction for the intake pad.
void Protreq::Command2_Click()
{
    Picture9->hide();
    Label2->hide();
    Command2->hide();
    Frame1->show();
}

// The growth note in Picture1 is shown only for a person under 18. The pad's value becomes the
// week's intake before anything is printed or simulated. goperson stays hidden while the week
// runs.
void Protreq::Command3_Click()
{
    const common::BusyPointerGuard busy;
    if (m_shared.person.age < 18)
        Picture1->show();
    m_shared.nitrogen.proteinintake = intakePad.value();
    Frame1->hide();
    goperson->hide();
    for (QWidget *shown : std::initializer_list<QWidget *> {Picture2, Picture3, Picture4, Label3, Label4})
        shown->show();

    printWeekRow();
    // Day d's text goes at column 10d - 9, plus 2: day 1 at column 3 and day 7 at column 63.
    int column = 1;
    for (int day = 1; day <= nb::days; ++day, column += 10) {
        // Each day draws one number from m_random, in day order. The same seed therefore gives the
        // same week.
        const int balance =
            nb::simulateDay(m_shared.person.weight, m_shared.experiment, m_shared.nitrogen, day, m_random.next());
        Picture3->put(common::Tab {nb::alignedColumn(column + 2, balance)}, balance);
        nitrogenchart::drawDay(*Picture4, m_shared.experiment.weekno, day, balance, m_shared.nitrogen.balancecap);
    }
    // Ends the row that printWeekRow started.
    Picture2->endLine();

    // Before the last week only Another week is offered. After it, the saving and restarting
    // buttons take its place.
    if (m_shared.experiment.weekno < nb::weeks) {
        Command4->show();
    } else {
        printit->show();
        Command5->show();
        goperson->show();
        Command4->hide();
    }
}

// Writes the week and intake row and stores the intake in column 1 of the week's row of expttable.
// proteinRequirementSection reads that column back.
void Protreq::printWeekRow()
{
    const int intake = m_shared.nitrogen.proteinintake;
    Picture2->put(common::Tab {nb::alignedColumn(5, m_shared.experiment.weekno)}, m_shared.experiment.weekno,
                  common::Tab {nb::alignedColumn(11, intake)}, intake, u"g");
    m_shared.experiment.expttable.at(m_shared.experiment.weekno, 1) = intake;
}

// weekno is raised here, before the next OK, so that the next printWeekRow and simulateDay use the
// new week's row.
void Protreq::Command4_Click()
{
    Command4->hide();
    ++m_shared.experiment.weekno;
    Picture2->hide();
    Picture3->hide();
    Picture4->hide();
    Label3->hide();
    Label4->hide();
    intakePad.reset();
    Frame1->show();
}

// Puts back the starting weight before leaving, so the next person starts from it rather than from
// the simulated weight.
void Protreq::leaveForPerson()
{
    m_shared.person.weight = m_shared.experiment.startweight;
    Picture1->hide();
    windows().moveTo(window::person, window::protreq, common::Leave::Unload, common::Pointer::Busy);
}

// Same path as goperson_Click.
void Protreq::Command5_Click()
{
    leaveForPerson();
}

void Protreq::goperson_Click()
{
    leaveForPerson();
}

// Restores the starting weight, as leaveForPerson does, but returns to the main window.
void Protreq::gomain_Click()
{
    m_shared.person.weight = m_shared.experiment.startweight;
    Picture1->hide();
    windows().moveTo(window::Form1, window::protreq, common::Leave::Unload, common::Pointer::Busy);
}

void Protreq::gotheory_Click()
{
    // The weight stays as the simulation left it.
    windows().moveTo(window::nbal, window::protreq, common::Leave::Unload, common::Pointer::Busy);
}

// Restores the starting weight before saving. The section itself writes startweight, rounded down.
// printit is hidden afterwards whether or not the save failed.
void Protreq::printit_Click()
{
    m_shared.person.weight = m_shared.experiment.startweight;
    QString error;
    {
        const common::BusyPointerGuard busy;
        error = common::appendSection(m_shared.resultsFile, proteinRequirementSection(m_shared));
    }
    printit->hide();
    if (!error.isEmpty()) {
        common::beep();
        saveerror->setText(common::saveFailure(u"These results for the printout"_s, error) + u'.');
        saveerror->show();
    }
}

} // namespace quenby
