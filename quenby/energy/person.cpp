// SPDX-License-Identifier: GPL-3.0-or-later
#include "person.h"

#include "bmr.h"
#include "bodymass.h"

#include "quenby/windownames.h"

#include "common/text/numberformat.h"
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

#include <algorithm>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// In the order of Option1 to Option4.
constexpr PersonKind personKinds[] = {PersonKind::girl, PersonKind::boy, PersonKind::woman, PersonKind::man};

// The top of the four pad frames, and of Picture3; Picture4 sits 1440 twips below it.
constexpr int padTop = 1860;
// The age, height and weight frames share this height; Frame1, which holds only the four options,
// is shorter.
constexpr int frameHeight = 3480;
// The first button's offset from the top of its frame, used by the pad columns and by the person
// options, which step down 300 twips each.
constexpr int columnTop = 300;

// A column of a pad, its buttons from the top of its frame.
common::PadLayout columnAt(int left, int width)
{
    // Only the left, top and width are set here; any other layout fields keep their defaults.
    return {.left = left, .top = columnTop, .width = width};
}

// A weight of exactly 0 counts as weighing nothing, as does a negative one. OK and the energy
// study both refuse any such weight.
bool weighsNothing(double weightKg)
{
    return weightKg <= 0;
}

} // namespace

// The constructor only builds and places the controls; the record is read in Form_Load and
// changepers_Click. The edit controls, the study buttons and Picture2, 3, 4, 8 and 9 start hidden,
// and the click handlers show and hide them as the window moves between viewing, editing and
// choosing a study.
Person::Person(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::person, u"Quenby: Selecting a person to study"_s), m_shared(shared)
{
    createSummary();
    createButtons();
    createPads();
    createPictures();
}

void Person::createSummary()
{
    Picture10 = new common::PictureBox(this, u"Picture10"_s);
    Picture10->setForeColor(common::colour::grey);
    common::placeTwips(Picture10, 240, 120, 9120, 300);
    Picture10->setAccessibleName(u"what BMI is"_s);

    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setBackColor(common::colour::navy);
    Picture1->setForeColor(common::colour::white);
    Picture1->setTextFont(common::boldFont());
    // Picture1 and Picture2 share the same top-left corner. The handlers show only one of them at
    // a time: the summary, or the edit instructions.
    common::placeTwips(Picture1, 240, 600, 6600, 1740);
    Picture1->setAccessibleName(u"the person studied"_s);

    Picture2 = new common::PictureBox(this, u"Picture2"_s);
    Picture2->setForeColor(common::colour::instruction);
    Picture2->setTextFont(common::boldFont());
    Picture2->setBorder(true);
    common::placeTwips(Picture2, 240, 600, 6600, 1100);
    Picture2->setAccessibleName(u"what to do"_s);
    // convertit is a child of Picture2, so it appears and disappears with the edit instructions.
    convertit =
        common::makeButtonAt(Picture2, u"convertit"_s, u"convert height to cm or weight to kg"_s, 120, 620, 3600);
    Picture2->hide();
}

void Person::createButtons()
{
    changepers = common::makeButtonAt(this, u"changepers"_s, u"Another person"_s, 240, 2520, 2535);
    studythis = common::makeButtonAt(this, u"studythis"_s, u"Study this person"_s, 2880, 2520, 2535);
    gomain = common::makeButtonAt(this, u"gomain"_s, u"Back to main menu"_s, 5520, 2520, 2535);
    common::markWayOut(gomain);
    // goactiv and goprot stay hidden until studythis or OK offers the choice of study.
    goactiv = common::makeButtonAt(this, u"goactiv"_s, u"Investigate activity and energy balance"_s, 240, 3240, 3855);
    goprot = common::makeButtonAt(this, u"goprot"_s, u"Investigate protein requirements"_s, 240, 4440, 3855);
    // Below the pads, since they stay usable in the edit mode.
    usekJ = common::makeButtonAt(this, u"usekJ"_s, u"Energy in kJ"_s, 240, 5520, 1815);
    // The two unit buttons are shown only after goactiv has passed the energy study check.
    usekcal = common::makeButtonAt(this, u"usekcal"_s, u"Energy in kcal"_s, 2160, 5520, 1815);
    Command2 = common::makeButtonAt(this, u"Command2"_s, u"OK"_s, 8160, 4965, 1215);
    for (QWidget *hidden : std::initializer_list<QWidget *> {goactiv, goprot, usekcal, usekJ, Command2})
        hidden->hide();
    // refuse shows this label; every action that goes on to succeed hides it again.
    refusal = common::makeMessageLabel(this, u"refusal"_s);
    common::placeTwips(refusal, 4080, 5460, 5280, 840);

    connect(changepers, &QPushButton::clicked, this, &Person::changepers_Click);
    connect(studythis, &QPushButton::clicked, this, &Person::studythis_Click);
    connect(gomain, &QPushButton::clicked, this, &Person::gomain_Click);
    connect(goactiv, &QPushButton::clicked, this, &Person::goactiv_Click);
    connect(goprot, &QPushButton::clicked, this, &Person::goprot_Click);
    connect(usekJ, &QPushButton::clicked, this, &Person::usekJ_Click);
    connect(usekcal, &QPushButton::clicked, this, &Person::usekcal_Click);
    connect(convertit, &QPushButton::clicked, this, &Person::convertit_Click);
    connect(Command2, &QPushButton::clicked, this, &Person::Command2_Click);
}

void Person::createPads()
{
    Frame1 = common::makeFrame(this, u"Frame1"_s, u"  study a  "_s, common::colour::choiceFrame);
    common::placeTwips(Frame1, 240, padTop, 1335, 1560);
    // Option i+1 stands for personKinds[i]. The lambda captures i by value, so each option reports
    // its own number. The record changes as soon as an option is selected, before OK.
    for (int i = 0; i < 4; ++i) {
        QRadioButton *option = common::makeOption(Frame1, u"Option%1"_s.arg(i + 1), personWord(personKinds[i]));
        common::placeTwips(option, 120, columnTop + 300 * i, 1095, 252);
        common::onSelected(option, this, [this, i] { persontype_Click(i + 1); });
        persontypes[std::size_t(i)] = option;
    }

    Frame2 = common::makeFrame(this, u"Frame2"_s, u" age (years) "_s, common::colour::choiceFrame);
    common::placeTwips(Frame2, 1680, padTop, 1455, frameHeight);
    agePad.addColumn(Frame2, common::digitColumn(u"agetensColumn"_s, 5, 10, 1, columnAt(120, 600)), this);
    agePad.addColumn(Frame2, common::digitColumn(u"ageunitsColumn"_s, 15, 10, 0, columnAt(780, 555)), this);
    agePad.setUnitWords(u"years"_s);

    Frame3 = common::makeFrame(this, u"Frame3"_s, u" height (cm)"_s, common::colour::choiceFrame);
    common::placeTwips(Frame3, 3240, padTop, 2295, frameHeight);
    heightPad.addColumn(Frame3, common::digitColumn(u"heighthundredsColumn"_s, 25, 3, 2, columnAt(120, 735)), this);
    heightPad.addColumn(Frame3, common::digitColumn(u"heighttensColumn"_s, 28, 10, 1, columnAt(960, 600)), this);
    heightPad.addColumn(Frame3, common::digitColumn(u"heightunitsColumn"_s, 38, 10, 0, columnAt(1620, 555)), this);
    heightPad.setUnitWords(u"centimetres"_s);

    Frame4 = common::makeFrame(this, u"Frame4"_s, u" weight (kg)"_s, common::colour::choiceFrame);
    common::placeTwips(Frame4, 5640, padTop, 2295, frameHeight);
    weightPad.addColumn(Frame4, common::digitColumn(u"weighthundredsColumn"_s, 48, 2, 2, columnAt(120, 735)), this);
    weightPad.addColumn(Frame4, common::digitColumn(u"weighttensColumn"_s, 50, 10, 1, columnAt(960, 600)), this);
    weightPad.addColumn(Frame4, common::digitColumn(u"weightunitsColumn"_s, 60, 10, 0, columnAt(1620, 555)), this);
    weightPad.setUnitWords(u"kilograms"_s);

    // Each pad has a picture below its hundreds.
    common::makeArtworkBox(Frame3, u"heightPicture"_s, u"person"_s, 120, 1380, 735, 1200);
    common::makeArtworkBox(Frame4, u"weightPicture"_s, u"scales"_s, 120, 1080, 735, 1200);

    // The frames appear only in edit mode, which changepers_Click opens.
    for (QGroupBox *frame : {Frame1, Frame2, Frame3, Frame4})
        frame->hide();
}

void Person::createPictures()
{
    // Picture7 stands beside the summary; Picture3 and Picture4 appear while editing, and Picture8
    // and Picture9 once a study can be chosen.
    Picture7 = common::makeArtworkBox(this, u"Picture7"_s, u"person"_s, 7080, 600, 2280, 1740);
    Picture3 = common::makeArtworkBox(this, u"Picture3"_s, u"person"_s, 8160, padTop, 1215, 1215);
    Picture4 = common::makeArtworkBox(this, u"Picture4"_s, u"scales"_s, 8160, padTop + 1440, 1215, 1215);
    Picture8 = common::makeArtworkBox(this, u"Picture8"_s, u"bread"_s, 4320, 3000, 1215, 1035);
    Picture9 = common::makeArtworkBox(this, u"Picture9"_s, u"meat"_s, 4320, 4200, 1215, 1035);
    for (QWidget *hidden : std::initializer_list<QWidget *> {Picture3, Picture4, Picture8, Picture9})
        hidden->hide();
}

void Person::Form_Load()
{
    Picture10->line(u"BMI is Body Mass Index; it is the ratio of weight (in kg) / height (in m) squared");
    PersonRecord &person = m_shared.person;
    // The weight is re-stored through the mask, so the record's kg becomes the one-decimal number
    // the summary shows, and it is printed as the mask's text until the weight is stored again.
    person.weight = BodyWeight::masked(person.weight.kg(), u"###.0");
    showSummary(SummaryForm::AtLoad);
}

void Person::showSummary(SummaryForm form)
{
    Picture1->clear();
    PersonRecord &person = m_shared.person;
    // The BMI is recomputed from the record each time the summary is drawn, so the stored bmi
    // always belongs to the summary on screen.
    person.bmi = bodyMassIndex(person.weight.kg(), person.height);
    printPersonSummary(*Picture1, person, form);
}

void Person::studythis_Click()
{
    // The summary and its buttons give way to the choice between the energy and protein studies.
    for (QWidget *hidden : std::initializer_list<QWidget *> {Picture1, studythis, changepers, Picture7})
        hidden->hide();
    for (QWidget *shown : std::initializer_list<QWidget *> {goprot, goactiv, gomain, Picture8, Picture9})
        shown->show();
}

void Person::changepers_Click()
{
    Picture8->hide();
    Picture9->hide();
    Picture3->show();
    Picture4->show();
    for (QWidget *hidden : std::initializer_list<QWidget *> {goprot, goactiv, gomain, changepers, studythis, Picture1})
        hidden->hide();

    Picture2->clear();
    Picture2->line(u"enter the changed information about the person");
    Picture2->line(u"you wish to study,then click 'OK' to continue.");
    Picture2->show();
    Picture7->hide();
    Command2->show();

    // The option of the record's kind is selected, so a kind left untouched is kept by OK.
    for (std::size_t i = 0; i < persontypes.size(); ++i)
        if (m_shared.person.persontype == personKinds[i])
            common::setSelected(persontypes[i]);

    // The pads hold the digits of the record, so that OK with the pads untouched keeps the
    // person as they were; a digit with no button (200 kg from the conversion) still counts.
    agePad.setValue(std::max(m_shared.person.age, 0));
    // Negative values in the record are filled into the pads as 0.
    heightPad.setValue(std::max(m_shared.person.height, 0));
    // The unrounded weight is remembered. For 70.5, the pads show 70, but the .5 can still be
    // restored by Command2_Click.
    weightAtEdit = std::max(m_shared.person.weight.kg(), 0.0);
    weightPad.setValue(int(common::intFloor(weightAtEdit)));
    refusal->hide();

    for (QGroupBox *frame : {Frame1, Frame2, Frame3, Frame4})
        frame->show();
}

void Person::persontype_Click(int option)
{
    // Options are numbered 1 to 4, so option - 1 indexes personKinds.
    m_shared.person.persontype = personKinds[option - 1];
}

void Person::Command2_Click()
{
    // The pads hold whole kilograms: untouched, they keep the weight the record held, tenths
    // included.
    const int padWeight = weightPad.value();
    // Pads left at floor(weightAtEdit) keep the remembered weight: 70.5 gives pads of 70, and 70
    // == floor(70.5) keeps 70.5. A pad value of 71 stores a whole 71. Setting the pads away from
    // 70 and back also keeps 70.5.
    const double weight = padWeight == common::intFloor(weightAtEdit) ? weightAtEdit : padWeight;
    // On refusal the edit mode stays open, and the age, height and weight in the record are not
    // changed; the kind chosen by the options already was.
    if (weighsNothing(weight)) {
        refuse(noWeight());
        return;
    }
    refusal->hide();
    m_shared.person.age = agePad.value();
    m_shared.person.height = heightPad.value();
    // Assigning a plain number stores a weight with no mask text, so from now on the summary
    // prints it as a number; this is why the AfterOk form is used below.
    m_shared.person.weight = weight;

    changepers->hide();
    Command2->hide();
    for (QWidget *hidden : std::initializer_list<QWidget *> {Frame1, Frame2, Frame3, Frame4, Picture2})
        hidden->hide();

    showSummary(SummaryForm::AfterOk);
    Picture1->show();

    Picture7->hide();
    Picture8->show();
    Picture9->show();
    Picture3->hide();
    Picture4->hide();
    goprot->show();
    goactiv->show();
    studythis->hide();
    changepers->show();
}

QString Person::noWeight()
{
    return u"A person must weigh more than 0 kg: choose the weight, then click 'OK' again"_s;
}

void Person::refuse(const QString &text)
{
    // raise puts the label above any control it overlaps, so the message stays visible.
    common::beep();
    refusal->setText(text);
    refusal->show();
    refusal->raise();
}

// The BMR in MJ per day of the record as it stands.
double Person::bmrOfRecord() const
{
    const PersonRecord &person = m_shared.person;
    // The result is in MJ per day; chooseUnit converts it into the chosen unit.
    return calcbmr(person.persontype, person.age, person.weight.kg(), person.height);
}

// The refusal of an energy study of the record as it stands, or nothing when it can be
// studied: no BMR, energy or weight of it may come out at 0 or below.
QString Person::energyStudyRefusal(double bmr) const
{
    // The weight is checked first, so a zero weight gets the weight message even when the BMR
    // would also come out at 0 or below.
    if (weighsNothing(m_shared.person.weight.kg()))
        return noWeight();
    if (bmr <= 0)
        return u"There is no energy study for this person: for a child this small the basal metabolic rate "
               "would come to 0 or less. Choose a greater height or weight."_s;
    return {};
}

void Person::goactiv_Click()
{
    const common::BusyPointerGuard busy;
    // The BMR is computed here only for the check; the record's bmr is written only once a unit is
    // chosen.
    if (const QString refused = energyStudyRefusal(bmrOfRecord()); !refused.isEmpty()) {
        refuse(refused);
        return;
    }
    refusal->hide();
    goprot->hide();
    goactiv->hide();
    gomain->hide();
    usekcal->show();
    usekJ->show();
    // Picture9 stands beside the protein study button, so it leaves with it; Picture8 stays.
    Picture9->hide();
}

void Person::chooseUnit(EnergyUnit energyunit)
{
    // From the record as it stands now: the unit buttons stay usable while the person is
    // being changed, and the diary must get the BMR of the person it names.
    const double mj = bmrOfRecord();
    // The same MJ value serves for the check and the conversion, so a record that is refused never
    // has its bmr overwritten.
    if (const QString refused = energyStudyRefusal(mj); !refused.isEmpty()) {
        refuse(refused);
        return;
    }
    m_shared.person.energyunit = energyunit;
    // The BMR is stored unrounded in the chosen unit.
    m_shared.person.bmr = fromMegajoules(mj, energyunit);
    // Unload closes this window on the way to the activity window. The conversion below uses Stay
    // instead, so this window keeps its edit state for the return.
    windows().moveTo(window::Activit, window::person, common::Leave::Unload, common::Pointer::Busy);
}

void Person::usekJ_Click()
{
    chooseUnit(EnergyUnit::kJ);
}

void Person::usekcal_Click()
{
    chooseUnit(EnergyUnit::kcal);
}

void Person::convertit_Click()
{
    windows().moveTo(window::convert, window::person, common::Leave::Stay, common::Pointer::Busy);
}

void Person::goprot_Click()
{
    windows().moveTo(window::protreq, window::person, common::Leave::Unload, common::Pointer::Busy);
}

void Person::gomain_Click()
{
    windows().moveTo(window::Form1, window::person, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
