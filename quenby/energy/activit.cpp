// SPDX-License-Identifier: GPL-3.0-or-later
#include "activit.h"

#include "activityclasses.h"
#include "diary.h"
#include "diarypie.h"
#include "diarysection.h"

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
#include <QRadioButton>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// The top, in twips, of the area below the seven rows. Row 7 starts at rowTop(7) = 3240 and is 420
// high, so it ends at 3660; the pie, results, examples and buttons all begin just below that.
constexpr int lowerArea = 3720;
// The shared left edge of the result labels, the entry frame and both refusal boxes, just right of
// Picture1, which ends at 120 + 1692 = 1812.
constexpr int resultsLeft = 1860;
// The navigation buttons and the example pictures share this column. parex_Click hides the buttons
// before it shows a picture.
constexpr int buttonsLeft = 8100;

// Rows are 480 twips apart, counting k from 1: row 1 starts at 360, under the 300-high title, and
// row 7 starts at 3240.
int rowTop(int k)
{
    return 360 + 480 * (k - 1);
}

// A picture for the examples of each class.
constexpr const char16_t *exampleSubjects[] = {u"book", u"vegetables", u"soup", u"cart", u"herbs", u"person", u"drink"};

// Label26 and Label29 are made with no text and a height of 45, as thin strips above and below the
// two result lines.
QLabel *resultLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                    int height = 330)
{
    QLabel *label = common::makeBoldLabel(parent, name, common::colour::cyan, common::colour::blue, text);
    common::placeTwips(label, left, top, width, height);
    return label;
}

void whiteCaptions(const common::PadColumn &column)
{
    for (int place = 0; place < column.size(); ++place)
        common::setTextColor(column.option(place), common::colour::white);
}

// "0 h" stands alone, then 1 to 9 hours in three columns of three.
QList<QPoint> hourUnitPlaces()
{
    // Places are relative to the column's box: hour 1 sits at (660, 0), hour 4 at (1320, 0) and
    // hour 9 at (1980, 600).
    QList<QPoint> places {{0, 0}};
    for (int h = 1; h <= 9; ++h)
        places.append({660 + 660 * ((h - 1) / 3), 300 * ((h - 1) % 3)});
    return places;
}

// Ties an option number of the minutes column to the minutes it stands for. The option numbers are
// not in minute order.
struct MinuteOption {
    int option;
    int minutes;
};

// Four columns of three: 0 5 10 / 15 20 25 / 30 35 40 / 45 50 55, then a second "45",
// beyond the edge of the frame.
constexpr MinuteOption minuteOptions[] = {{14, 0},  {15, 5},  {16, 10}, {17, 15}, {18, 20}, {19, 25}, {20, 30},
                                          {21, 35}, {22, 40}, {26, 45}, {24, 50}, {25, 55}, {23, 45}};
// Entries of minuteOptions before this index go into the grid; any later one goes to the single
// place at (2400, 240).
constexpr int minutesInGrid = 12;

// Numbers, captions and places are appended in the order of minuteOptions, so a place index of the
// column is also an index into that table; the callback in createEntryPanel relies on this. Place
// i lies in column i / 3 and row i % 3, so place 4 (20 minutes) lands at (630, 510).
common::PadColumnSpec minuteColumn()
{
    common::PadColumnSpec spec {.name = u"Frame3"_s,
                                .layout = {.left = 3840, .top = 240, .width = 2280, .height = 1140, .optionWidth = 540},
                                .frame = common::colour::navy,
                                .spokenName = u"minutes"_s,
                                .spokenSuffix = u" min"_s};
    for (int i = 0; i < int(std::size(minuteOptions)); ++i) {
        spec.numbers.append(minuteOptions[i].option);
        spec.captions.append(QString::number(minuteOptions[i].minutes));
        spec.layout.places.append(i < minutesInGrid ? QPoint(90 + 540 * (i / 3), 240 + 270 * (i % 3))
                                                    : QPoint(2400, 240));
    }
    return spec;
}

// Both refusal boxes take the entry frame's left, top and width, so they cover the panel's place.
// They start hidden, and refuse writes their text.
common::PictureBox *refusalBox(QWidget *parent, const QString &name, const QColor &text)
{
    auto *box = new common::PictureBox(parent, name);
    box->setBackColor(common::colour::warning);
    box->setForeColor(text);
    box->setTextFont(common::boldFont());
    common::placeTwips(box, resultsLeft, 4620, 6180, 855);
    box->hide();
    return box;
}

} // namespace

Activit::Activit(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::Activit, u"Quenby: Activity diary"_s), m_shared(shared)
{
    Label23 = common::makeBoldLabel(this, u"Label23"_s, common::colour::black, common::colour::yellow);
    Label23->setAlignment(Qt::AlignCenter);
    common::placeTwips(Label23, 0, 0, 9600, 300);

    // Siblings that share a place stack by creation order in Qt, later above earlier. The entry
    // panel and the refusal boxes are also raised when shown.
    createRows();
    createResults();
    createEntryPanel();
    createRefusals();
    createExamples();
    createButtons();
}

void Activit::createRows()
{
    // k runs 1..7 and indexes the arrays directly, so their element 0 stays null.
    for (int k = 1; k <= activityClasses; ++k) {
        const std::size_t i = std::size_t(k);
        const int top = rowTop(k);
        auto *square = new common::Shape(this, u"Shape%1"_s.arg(k + 2));
        square->setFill(activityColour(k));
        square->setOutline(common::colour::outline);
        common::placeTwips(square, 120, top + 90, 240, 240);

        classLabels[i] = common::makeLabel(this, u"Label%1"_s.arg(k));
        common::setBackColor(classLabels[i], common::colour::row);
        common::placeTwips(classLabels[i], 480, top, 3255, 420);

        parex[i] = common::makeButtonAt(this, u"parex%1"_s.arg(k), u"examples"_s, 3840, top + 45, 975, 330);
        // The row's class tells the buttons of the seven rows apart.
        parex[i]->setAccessibleName(u"examples: "_s + activityClass(k).name);
        connect(parex[i], &QPushButton::clicked, this, [this, k] { parex_Click(k); });

        timeLabels[i] = common::makeLabel(this, u"Label%1"_s.arg(k + 7));
        timeLabels[i]->setAlignment(Qt::AlignCenter);
        timeLabels[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        common::setBackColor(timeLabels[i], common::colour::row);
        common::placeTwips(timeLabels[i], 4920, top + 45, 1455, 330);

        // Class 1 gets no entry button, so tim[1] stays null, and every loop over tim starts at 2
        // for that reason.
        if (k >= 2) {
            tim[i] = common::makeButtonAt(this, u"tim%1"_s.arg(k), u"enter time"_s, 6480, top + 45, 1095, 330);
            tim[i]->setAccessibleName(u"enter time: "_s + activityClass(k).name);
            connect(tim[i], &QPushButton::clicked, this, [this, k] { tim_Click(k); });
        }

        energyLabels[i] = common::makeLabel(this, u"Label%1"_s.arg(k + 15));
        energyLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        energyLabels[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        common::placeTwips(energyLabels[i], 7680, top + 45, 1695, 330);
    }
}

void Activit::createResults()
{
    // The pie of the day, redrawn by drawDiaryPie after each accepted entry. The examples take its
    // place while they are shown.
    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    common::placeTwips(Picture1, 120, lowerArea + 60, 1692, 1572);
    Picture1->setAccessibleName(u"the day's activities"_s);

    Label26 = resultLabel(this, u"Label26"_s, QString(), resultsLeft, lowerArea + 60, 5640, 45);
    Label25 = resultLabel(this, u"Label25"_s, u"Total daily energy expenditure "_s, resultsLeft, lowerArea + 120, 3480);
    // Label24 and Label28 hold the values to the right of their captions; showDiary sets them.
    Label24 = resultLabel(this, u"Label24"_s, QString(), resultsLeft + 3480, lowerArea + 120, 2160);
    Label27 = resultLabel(this, u"Label27"_s, u"Physical Activity Level (PAL)"_s, resultsLeft, lowerArea + 450, 3480);
    Label28 = resultLabel(this, u"Label28"_s, QString(), resultsLeft + 3480, lowerArea + 450, 2160);
    Label29 = resultLabel(this, u"Label29"_s, QString(), resultsLeft, lowerArea + 780, 5640, 45);

    Picture11 = new common::PictureBox(this, u"Picture11"_s);
    Picture11->setForeColor(common::colour::grey);
    common::placeTwips(Picture11, 120, 7080, 9375, 960);
    Picture11->setAccessibleName(u"BMR, PAR and PAL"_s);
}

void Activit::createEntryPanel()
{
    // The entry panel stays hidden until tim_Click opens it for a class.
    Frame1 =
        common::makeFrame(this, u"Frame1"_s, u"Enter the time spent in this type of activity"_s, common::colour::navy);
    common::setTextColor(Frame1, common::colour::yellow);
    common::placeTwips(Frame1, resultsLeft, 4620, 6180, 1860);

    // The tens and the units of the hours, then the minutes; the hour units have a box of
    // their own, since option buttons are exclusive with every option inside their parent.
    whiteCaptions(hoursPad.addColumn(Frame1,
                                     {.name = u"Frame2"_s,
                                      .numbers = common::optionNumbers(1, 3),
                                      .zeros = 1,
                                      .suffix = u" h"_s,
                                      .unitWords = u"hours"_s,
                                      .layout = {.left = 120,
                                                 .top = 240,
                                                 .width = 960,
                                                 .height = 1140,
                                                 .optionLeft = 90,
                                                 .optionTop = 180,
                                                 .optionWidth = 780},
                                      .frame = common::colour::navy},
                                     this));
    // The hour units take their places from hourUnitPlaces, so "0 h" stands alone and 1 to 9 h
    // fill a three-by-three grid.
    whiteCaptions(hoursPad.addColumn(
        Frame1,
        {.name = u"hourunitsBox"_s,
         .numbers = common::optionNumbers(4, 10),
         .zeros = 0,
         .suffix = u" h"_s,
         .unitWords = u"hours"_s,
         .layout =
             {.left = 1140, .top = 420, .width = 2640, .height = 900, .optionWidth = 660, .places = hourUnitPlaces()}},
        this));
    // The callback gets the place picked and stores its minutes for settime_Click. Place 9 gives
    // option 26 and 45 minutes; place 12 gives option 23 and also 45.
    minutesColumn = std::make_unique<common::PadColumn>(
        Frame1, minuteColumn(), this, [this](int place) { entryminutes = minuteOptions[place].minutes; });
    minutesColumn->frame()->setTitle(u"minutes"_s);
    common::setTextColor(minutesColumn->frame(), common::colour::white);
    whiteCaptions(*minutesColumn);

    settime = common::makeButtonAt(Frame1, u"settime"_s, u"OK"_s, 4920, 1440, 1140, 330);
    connect(settime, &QPushButton::clicked, this, &Activit::settime_Click);
    Frame1->hide();
}

void Activit::createRefusals()
{
    // Picture2, with yellow text, refuses a time over a whole day before the diary is asked.
    // Picture3, with black text, shows the diary's own refusal.
    Picture2 = refusalBox(this, u"Picture2"_s, common::colour::yellow);
    Picture2->setAccessibleName(u"time refused"_s);
    // The OK button is a child of its box, so it hides and shows with the box.
    Command2 = common::makeButtonAt(Picture2, u"Command2"_s, u"OK"_s, 4320, 420, 1095, 330);
    connect(Command2, &QPushButton::clicked, this, &Activit::Command2_Click);

    Picture3 = refusalBox(this, u"Picture3"_s, common::colour::black);
    Picture3->setAccessibleName(u"time refused"_s);
    Command1 = common::makeButtonAt(Picture3, u"Command1"_s, u"OK"_s, 4320, 420, 1095, 330);
    connect(Command1, &QPushButton::clicked, this, &Activit::Command1_Click);
}

void Activit::createExamples()
{
    // The example text covers the pie and the results in the lower area, and stays hidden until
    // parex_Click fills it.
    Label15 = common::makeLabel(this, u"Label15"_s);
    Label15->setFont(common::boldFont());
    Label15->setWordWrap(true);
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label15->setMargin(6);
    common::placeTwips(Label15, 120, lowerArea + 60, 7380, 2280);
    Label15->hide();

    Command3 = common::makeButtonAt(this, u"Command3"_s, u"OK"_s, 120, lowerArea + 2400, 1215);
    Command3->hide();
    connect(Command3, &QPushButton::clicked, this, &Activit::Command3_Click);

    // Class k takes subject k - 1 and the object name Picture(k + 3), so the pictures are
    // Picture4..Picture10, placed in the button column.
    for (int k = 1; k <= activityClasses; ++k) {
        common::PictureBox *picture =
            common::makeArtworkBox(this, u"Picture%1"_s.arg(k + 3), QString::fromUtf16(exampleSubjects[k - 1]),
                                   buttonsLeft, lowerArea + 60, 1935, 1800);
        picture->hide();
        examplePictures[std::size_t(k)] = picture;
    }
}

void Activit::createButtons()
{
    gomain = common::makeButtonAt(this, u"gomain"_s, u"Back to main menu"_s, buttonsLeft, lowerArea + 60, 1935);
    common::markWayOut(gomain);
    govaryfood = common::makeButtonAt(this, u"govaryfood"_s, u"Vary food intake"_s, buttonsLeft, lowerArea + 540, 1935);
    printit = common::makeButtonAt(this, u"printit"_s, u"Save to print"_s, buttonsLeft, lowerArea + 1020, 1935);
    connect(gomain, &QPushButton::clicked, this, &Activit::gomain_Click);
    connect(govaryfood, &QPushButton::clicked, this, &Activit::govaryfood_Click);
    connect(printit, &QPushButton::clicked, this, &Activit::printit_Click);

    savefailure = common::makeMessageLabel(this, u"savefailure"_s);
    common::placeTwips(savefailure, 120, 6600, 9375, 420);
}

// takeDiaryBmr runs before the header and showDiary, both of which read person.bmr.
void Activit::Form_Load()
{
    const PersonRecord &person = m_shared.person;
    takeDiaryBmr(m_shared.person, m_shared.diary);

    Label23->setText(u"Activity diary for a "_s + personWord(person.persontype) + u" age "_s +
                     QString::number(person.age) + u" :  wt = "_s + person.weight.text() + u" kg :  ht = "_s +
                     QString::number(person.height) + u" cm  :  BMR = "_s + bmrText(person.bmr) +
                     unitText(person.energyunit));
    for (int k = 1; k <= activityClasses; ++k)
        classLabels[std::size_t(k)]->setText(activityClass(k).name + u'\n' + activityClass(k).rangeLine);
    showDiary();

    Picture11->line();
    Picture11->line(
        u"  BMR = Basal Metabolic Rate = the energy cost of maintaining the body, with no physical activity");
    Picture11->line(
        u"  PAR = Physical Activity Ratio = the energy cost of physical activity, expressed as a multiple of BMR");
    Picture11->line(u"  PAL = Physical Activity Level = the overall average of PAR through the day, expressed as a "
                    u"multiple of BMR");
}

// The times, the energies, the total and the PAL as the diary holds them.
void Activit::showDiary()
{
    // updateDiaryResults runs with the person's BMR before any diary field is read into the
    // labels, so the labels show the diary after that update.
    ActivityDiary &diary = m_shared.diary;
    const QString unit = unitText(m_shared.person.energyunit);
    updateDiaryResults(diary, m_shared.person.bmr);
    for (int k = 1; k <= activityClasses; ++k) {
        const std::size_t i = std::size_t(k);
        timeLabels[i]->setText(timeText(diary.acthours[i], diary.actmins[i]));
        energyLabels[i]->setText(energyText(diary.actenergy[i]) + unit);
    }
    Label24->setText(energyText(diary.totalenergy) + unit);
    Label28->setText(palText(diary.pal) + u" x BMR"_s);
}

// Only the class and time labels of row k are coloured; the row's energy label keeps its look.
void Activit::setHighlight(int k, const QColor &colour)
{
    common::setBackColor(classLabels[std::size_t(k)], colour);
    common::setBackColor(timeLabels[std::size_t(k)], colour);
}

void Activit::clearHighlights()
{
    // Every row goes back to the row colour, so no row stays marked as picked.
    for (int k = 1; k <= activityClasses; ++k)
        setHighlight(k, common::colour::row);
}

// The pie comes back in place of the examples.
void Activit::closeExamples()
{
    Label15->hide();
    Command3->hide();
    for (int k = 1; k <= activityClasses; ++k)
        examplePictures[std::size_t(k)]->hide();
    Picture1->show();
}

void Activit::showEntryButtons()
{
    for (int k = 2; k <= activityClasses; ++k)
        tim[std::size_t(k)]->show();
}

void Activit::showResultLabels(bool visible)
{
    // The six result labels move together and are hidden while the examples cover them.
    for (QLabel *label : {Label24, Label25, Label26, Label27, Label28, Label29})
        label->setVisible(visible);
}

void Activit::tim_Click(int k)
{
    govaryfood->hide();
    // Leaving the example view first brings the pie back. The class is kept in entryclass for
    // settime_Click. Every entry button is hidden, so no second entry can open while the panel is
    // up.
    closeExamples();
    entryclass = k;
    setHighlight(k, common::colour::pickedRow);
    for (int j = 2; j <= activityClasses; ++j)
        tim[std::size_t(j)]->hide();
    Frame1->show();
    Frame1->raise();
    // Both pads start over for each entry.
    hoursPad.reset();
    minutesColumn->select(0);
    showResultLabels(true);
    // gomain comes back here, since parex_Click may have hidden it.
    gomain->show();
}

void Activit::refuse(common::PictureBox *box)
{
    // Clearing first keeps a repeated refusal from adding a second line.
    box->clear();
    box->line(u"There are only 24 hours in a day");
    box->show();
    box->raise();
}

// Two checks can refuse a time. The first compares the total in minutes with minutesInADay; for
// example, 2 h 45 min gives 60 * 2 + 45 = 165. The second is enterActivityTime itself, and only
// its refusal beeps and emits beeped. After either refusal, the entry buttons stay hidden until
// the box's OK shows them.
void Activit::settime_Click()
{
    const int hours = hoursPad.value();
    const int minutes = entryminutes;
    const int k = entryclass;
    if (60 * hours + minutes > minutesInADay) {
        Frame1->hide();
        refuse(Picture2);
        return;
    }
    Frame1->hide();

    if (enterActivityTime(m_shared.diary, k, hours, minutes) != TimeEntry::Accepted) {
        common::beep();
        emit beeped();
        refuse(Picture3);
        return;
    }
    // On acceptance, the labels are refreshed, the row marks cleared and the pie redrawn from the
    // updated diary; then saving and moving on become possible.
    showDiary();
    clearHighlights();
    showEntryButtons();
    drawDiaryPie(*Picture1, m_shared.diary);
    govaryfood->show();
    printit->show();
}

void Activit::Command2_Click()
{
    Picture2->hide();
    showEntryButtons();
}

void Activit::Command1_Click()
{
    Picture3->hide();
    showEntryButtons();
}

void Activit::parex_Click(int k)
{
    // Any open entry is abandoned here; its row stays marked until Command3_Click clears it.
    Frame1->hide();
    // The examples cover the lower area, a refusal box included.
    Picture2->hide();
    Picture3->hide();
    printit->hide();
    govaryfood->hide();
    gomain->hide();

    const ActivityClass &activity = activityClass(k);
    Label15->setText(activity.examples.join(u'\n'));
    common::setBackColor(Label15, activity.boxColour);
    common::setTextColor(Label15, activity.textColour);
    Label15->show();
    Command3->show();
    showResultLabels(false);
    Picture1->hide();
    // Only the picture of class k is shown; the others are hidden in the same pass.
    for (int j = 1; j <= activityClasses; ++j)
        examplePictures[std::size_t(j)]->setVisible(j == k);
}

void Activit::Command3_Click()
{
    closeExamples();
    printit->show();
    govaryfood->show();
    gomain->show();
    showResultLabels(true);
    // An entry left open by the examples is given up, so that a time can be entered again.
    clearHighlights();
    showEntryButtons();
}

void Activit::printit_Click()
{
    // The busy pointer lasts until the guard goes out of scope at the end of the method.
    const common::BusyPointerGuard busy;
    // printit hides while saving and comes back only on failure, so a diary saved once is not
    // appended again from this button.
    printit->hide();
    const QString failure = common::appendSection(
        m_shared.resultsFile, [this](common::TextOutput &out) { writeDiarySection(out, m_shared); });
    // An empty failure text means the section was appended. Any other text is shown in the message
    // label, and printit returns for another try.
    savefailure->setVisible(!failure.isEmpty());
    if (!failure.isEmpty()) {
        savefailure->setText(common::saveFailure(u"The diary for the printout"_s, failure) + u'.');
        printit->show();
    }
}

void Activit::govaryfood_Click()
{
    // Moves on to the window named varyen, unloading this form and showing the busy pointer.
    windows().moveTo(window::varyen, window::Activit, common::Leave::Unload, common::Pointer::Busy);
}

void Activit::gomain_Click()
{
    windows().moveTo(window::Form1, window::Activit, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
