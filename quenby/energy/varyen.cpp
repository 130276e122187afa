// SPDX-License-Identifier: GPL-3.0-or-later
#include "varyen.h"

#include "diary.h"
#include "energysection.h"
#include "weightgraph.h"

#include "quenby/windownames.h"

#include "common/text/numberformat.h"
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
#include <QRadioButton>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

using common::Tab;

// Highest week number. expttable rows run from 0, the starting row before any simulated week, to
// 9. Command2_Click refuses to run past it, and "Another week" is offered only below it.
constexpr int lastWeek = 9;

} // namespace

// Only builds the controls. Each experiment starts in Form_Load through startExperiment, so every
// load begins from the person's current data.
Varyen::Varyen(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::varyen, u"Quenby: Experiments varying energy intake"_s), m_shared(shared)
{
    createControls();
}

void Varyen::createControls()
{
    Label1 = common::makeLabel(this, u"Label1"_s);
    Label1->setFont(common::boldFont());
    common::placeTwips(Label1, 240, 120, 9120, 300);
    Label2 = common::makeLabel(this, u"Label2"_s);
    common::placeTwips(Label2, 240, 420, 9120, 300);

    Frame1 = common::makeFrame(this, u"Frame1"_s,
                               u" In these studies you may vary food intake for 1 week at a time as "
                               "follows, and see the effect on body weight"_s,
                               common::colour::choiceFrame);
    // Wide enough for its long caption.
    common::placeTwips(Frame1, 240, 780, 10920, 2760);
    // Twelve options are laid out as seven in column 0 and five in column 1. For example, i = 8
    // gives column 1, row 1, placed at 3240 twips across and 660 down.
    for (int i = 0; i < 12; ++i) {
        // Under-feeding on the left, over-feeding on the right.
        const int column = i < 7 ? 0 : 1;
        const int row = i < 7 ? i : i - 7;
        QRadioButton *option =
            common::makeOption(Frame1, u"Option%1"_s.arg(i + 1), intakeOptions()[std::size_t(i)].caption);
        common::placeTwips(option, 240 + 3000 * column, 360 + 300 * row, 2760, 252);
        // The option number passed is 1-based (Option1 is 1), and intake_Click subtracts 1 again
        // to index intakeOptions().
        common::onSelected(option, this, [this, i] { intake_Click(i + 1); });
        options[std::size_t(i)] = option;
    }
    // OK lies inside Frame1, so it disappears with the frame while a week's result is on show.
    Command2 = common::makeButtonAt(Frame1, u"Command2"_s, u"OK"_s, 6120, 2220, 1215);
    connect(Command2, &QPushButton::clicked, this, &Varyen::Command2_Click);

    // Picture1, the week table, occupies the same place as Frame1. The choice frame and the table
    // with the scales picture take turns in that area.
    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    // A fixed pitch keeps the right-aligned numbers of the table in line.
    Picture1->setTextFont(common::fixedFont(8));
    common::placeTwips(Picture1, 240, 780, 7080, 2760);
    Picture1->setAccessibleName(u"weeks of the experiment"_s);
    Picture1->hide();
    Picture3 = common::makeArtworkBox(this, u"Picture3"_s, u"scales"_s, 7440, 780, 1935, 1800);
    Picture3->hide();

    // The graph uses a twips scale, so the coordinates in drawWeightGrid and drawWeek are twips.
    Picture2 = new common::PictureBox(this, u"Picture2"_s);
    Picture2->setScale(common::PictureBox::Scale::Twips);
    Picture2->setDrawWidth(3);
    Picture2->setBorder(true);
    common::placeTwips(Picture2, 240, 3660, 5532, 2772);
    Picture2->setAccessibleName(u"graph of body weight"_s);

    anotherweek = common::makeButtonAt(this, u"anotherweek"_s, u"Another week"_s, 6000, 3660, 2535);
    printit = common::makeButtonAt(this, u"printit"_s, u"Save this to print"_s, 6000, 4140, 2535);
    newexpt = common::makeButtonAt(this, u"newexpt"_s, u"Another experiment"_s, 6000, 4620, 2535);
    godiary = common::makeButtonAt(this, u"godiary"_s, u"Back to activity diary"_s, 6000, 5100, 2535);
    goperson = common::makeButtonAt(this, u"goperson"_s, u"Another person"_s, 6000, 5580, 2535);
    gomain = common::makeButtonAt(this, u"gomain"_s, u"Back to main menu"_s, 6000, 6060, 2535);
    common::markWayOut(gomain);
    // These three buttons appear only as weeks are run. Command2_Click decides which ones to show.
    for (QWidget *hidden : std::initializer_list<QWidget *> {anotherweek, printit, newexpt})
        hidden->hide();
    connect(anotherweek, &QPushButton::clicked, this, &Varyen::anotherweek_Click);
    connect(printit, &QPushButton::clicked, this, &Varyen::printit_Click);
    connect(newexpt, &QPushButton::clicked, this, &Varyen::newexpt_Click);
    connect(godiary, &QPushButton::clicked, this, &Varyen::godiary_Click);
    connect(goperson, &QPushButton::clicked, this, &Varyen::goperson_Click);
    connect(gomain, &QPushButton::clicked, this, &Varyen::gomain_Click);

    // Two message lines below the graph, one for a failed save and one for a weight that would
    // reach zero. Both start empty and hidden.
    savefailure = common::makeMessageLabel(this, u"savefailure"_s);
    common::placeTwips(savefailure, 240, 6540, 9120, 420);
    weightstop = common::makeMessageLabel(this, u"weightstop"_s);
    common::placeTwips(weightstop, 240, 6960, 9120, 420);
}

void Varyen::Form_Load()
{
    startExperiment();
}

// Resets the window, the table and the simulation to week 0. It is called on load and by "Another
// experiment".
void Varyen::startExperiment()
{
    Picture1->clear();
    Picture2->clear();
    for (QWidget *hidden :
         std::initializer_list<QWidget *> {Picture1, Picture3, anotherweek, printit, newexpt, savefailure, weightstop})
        hidden->hide();
    Frame1->show();
    common::setSelected(options[0]);

    PersonRecord &person = m_shared.person;
    ExperimentTables &experiment = m_shared.experiment;
    const std::optional<double> pal = m_shared.diary.pal;
    common::ValueTable &table = experiment.expttable;
    // Only columns 1 to 3 of rows 0 to 9 are cleared. These are the only cells this window writes.
    for (int w = 0; w <= lastWeek; ++w)
        for (int c = 1; c <= 3; ++c)
            table.at(w, c) = 0;
    // startweight is kept because the next steps and the weeks overwrite person.weight.
    // newexpt_Click and leaveFor put it back.
    experiment.startweight = person.weight;
    // A new simulation is built from the person as they are now. A diary with no PAL gives 0 here.
    simulation.emplace(person.persontype, person.age, person.height, person.weight.kg(), person.bmr, pal.value_or(0));
    experiment.weekno = 0;

    Label1->setText(u"Energy balance studies for a "_s + personWord(person.persontype) + u" age "_s +
                    QString::number(person.age) + u" weighing "_s + person.weight.text() + u" kg"_s);
    Label2->setText(u"BMR = "_s + bmrText(person.bmr) + unitText(person.energyunit) + u" : PAL "_s + palText(pal) +
                    u" x BMR : energy requirement = "_s + common::shortestDecimal(simulation->energyreq()) +
                    unitText(person.energyunit));

    Picture1->line(Tab {4}, u"week", Tab {14}, u"intake:", Tab {26}, u"% of requirement", Tab {46},
                   u"weight at end of week");
    // Week 0 is the baseline at the full requirement: factor 1, shown at its percentage.
    intakefactor = 1;
    experiment.weekintake = simulation->intake(intakefactor);
    // The person's weight is replaced by the weight passed through the mask "##0.0". That is why
    // startweight was taken from person.weight first.
    person.weight = BodyWeight::masked(person.weight.kg(), u"##0.0");
    printWeekRow(*Picture1, 0, experiment.weekintake, person.energyunit, WeightSimulation::percentOf(intakefactor),
                 person.weight.kg());
    // Row 0 holds the baseline intake and percentage, plus the simulation's starting weight rather
    // than person.weight.
    table.at(0, 1) = experiment.weekintake;
    table.at(0, 2) = WeightSimulation::percentOf(intakefactor);
    table.at(0, 3) = simulation->simweight();

    // The grid is drawn once per experiment. Each week's boxes are then added on top of it.
    drawWeightGrid(*Picture2);
}

// Only stores the factor. Nothing runs until OK, and the factor stays set for later weeks until
// another option is chosen.
void Varyen::intake_Click(int option)
{
    intakefactor = intakeOptions()[std::size_t(option - 1)].factor;
}

// Runs the next week at the stored factor, shows it in the table and on the graph, and records it
// in expttable.
void Varyen::Command2_Click()
{
    ExperimentTables &experiment = m_shared.experiment;
    if (experiment.weekno >= lastWeek)
        return; // expttable has rows for nine weeks only
    Frame1->hide();
    Picture3->show();
    Picture1->show();

    // The new week number is committed only after the simulation succeeds. If week 4 fails after
    // three weeks, experiment.weekno stays 3, which is the number printit_Click saves.
    const int weekno = experiment.weekno + 1;
    const std::optional<WeightSimulation::Week> simulated = simulation->runWeek(weekno, intakefactor);
    if (!simulated) {
        // No week may end at a weight of nothing: the experiment ends with the weeks done.
        weightstop->setText(u"At this intake the weight would fall to 0 kg or below in week %1: the experiment "
                            "ends with week %2."_s.arg(weekno)
                                .arg(weekno - 1));
        // The choice frame is already hidden and "Another week" is not offered, so the experiment
        // can only be saved or restarted.
        weightstop->show();
        newexpt->show();
        printit->show();
        return;
    }
    const WeightSimulation::Week &week = *simulated;
    // weekintake keeps the latest week's intake, replacing the week 0 value set in
    // startExperiment.
    experiment.weekno = weekno;
    experiment.weekintake = week.intake;
    drawWeek(*Picture2, weekno, week);
    printWeekRow(*Picture1, weekno, week.intake, m_shared.person.energyunit, week.percent, week.weight);

    // Weeks 1 to 8 offer another week. Week 9 closes the experiment with the new-experiment and
    // save buttons.
    if (weekno < lastWeek) {
        anotherweek->show();
    } else {
        newexpt->show();
        printit->show();
    }
    // Row weekno receives the week's intake, its percentage of the requirement and the weight at
    // the end of the week.
    common::ValueTable &table = experiment.expttable;
    table.at(weekno, 1) = week.intake;
    table.at(weekno, 2) = week.percent;
    table.at(weekno, 3) = week.weight;
}

// Swaps the table and scales back for the choice frame. intakefactor is untouched, so OK repeats
// the last intake unless another option is picked.
void Varyen::anotherweek_Click()
{
    Picture1->hide();
    Picture3->hide();
    anotherweek->hide();
    Frame1->show();
}

// The weight must be restored before startExperiment, because that method takes person.weight as
// the new starting weight.
void Varyen::newexpt_Click()
{
    m_shared.person.weight = m_shared.experiment.startweight;
    // A new experiment from the same start; the results of this one stay saved if they were.
    startExperiment();
}

// Saves the energy-balance section for the weeks completed so far, with a busy pointer for the
// duration of the save.
void Varyen::printit_Click()
{
    const common::BusyPointerGuard busy;
    const QString failure = common::appendSection(m_shared.resultsFile, [this](common::TextOutput &out) {
        writeEnergyBalanceSection(out, m_shared, m_shared.experiment.weekno);
    });
    // On success the button hides, so the same results are not appended twice. On failure the
    // message shows and the button stays for another try.
    savefailure->setVisible(!failure.isEmpty());
    if (failure.isEmpty())
        printit->hide();
    else
        savefailure->setText(common::saveFailure(u"These results for the printout"_s, failure) + u'.');
}

// Every way out restores the weight that startExperiment and the weeks replaced, then unloads this
// window.
void Varyen::leaveFor(const QString &target)
{
    m_shared.person.weight = m_shared.experiment.startweight;
    windows().moveTo(target, window::varyen, common::Leave::Unload, common::Pointer::Busy);
}

void Varyen::godiary_Click()
{
    leaveFor(window::Activit);
}

void Varyen::goperson_Click()
{
    leaveFor(window::person);
}

void Varyen::gomain_Click()
{
    leaveFor(window::Form1);
}

} // namespace quenby
