// SPDX-License-Identifier: GPL-3.0-or-later
#include "nbal.h"

#include "quenby/windownames.h"

#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// Each of the four timers fires after this long, so each arrow shows for a quarter second and the
// cycle of four takes one second.
constexpr int turnoverInterval = 250; // ms

// Every text box shares a 7.5-point sans font; the caller gives the text colour, and some callers
// change the font, background or border afterwards.
common::PictureBox *textBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                            const QColor &text)
{
    auto *box = new common::PictureBox(parent, name);
    box->setForeColor(text);
    box->setTextFont(common::sansFont(7.5));
    common::placeTwips(box, left, top, width, height);
    return box;
}

// A label of arrows of the old symbol font, given by their character codes.
QLabel *arrowLabel(QWidget *parent, const QString &name, std::initializer_list<int> codes, bool stacked,
                   const QColor &colour, int left, int top, int width, int height)
{
    // Stacked arrows go one to a line in 9-point bold, for a tall narrow label; unstacked ones run
    // side by side in 12-point bold. No line break comes before the first arrow.
    QString arrows;
    for (const int code : codes) {
        if (!arrows.isEmpty() && stacked)
            arrows += u'\n';
        arrows += common::symbolArrow(code);
    }
    QLabel *label = common::makeLabel(parent, name, arrows);
    label->setFont(common::boldFont(stacked ? 9 : 12));
    label->setAlignment(Qt::AlignCenter);
    common::setTextColor(label, colour);
    common::placeTwips(label, left, top, width, height);
    return label;
}

// Gives the diagram's captions centred bold 7.5-point text that wraps within the label's
// rectangle.
QLabel *diagramLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                     int height)
{
    QLabel *label = common::makeLabel(parent, name, text);
    label->setFont(common::boldFont(7.5));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    common::placeTwips(label, left, top, width, height);
    return label;
}

// Every rectangle of the diagram is made this way, the pools and also the thin line down their
// left side.
common::Shape *pool(QWidget *parent, const QString &name, const QColor &fill, int left, int top, int width, int height)
{
    auto *shape = new common::Shape(parent, name);
    shape->setFill(fill);
    common::placeTwips(shape, left, top, width, height);
    return shape;
}

} // namespace

// createSummary has to follow createDiagram. Later siblings paint on top, so the opaque summary,
// which starts at 5520 twips, covers the lower part of Line1, which runs from 2850 to 6450. The Go
// back button is made last and marked as the way out.
Nbal::Nbal(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::nbal, u"Quenby: Nitrogen balance and protein turnover"_s), m_shared(shared)
{
    createTextBoxes();
    createDiagram();
    createSummary();

    goback = common::makeButtonAt(this, u"goback"_s, u"Go back"_s, 6120, 5040, 1215);
    common::markWayOut(goback);
    connect(goback, &QPushButton::clicked, this, &Nbal::goback_Click);

    // The timers are created stopped. Form_Load starts only Timer11, and each timeout stops its
    // own timer and starts the next, so only one timer ever runs at a time.
    Timer11 = new QTimer(this);
    Timer12 = new QTimer(this);
    Timer13 = new QTimer(this);
    Timer14 = new QTimer(this);
    const std::initializer_list<std::pair<QTimer *, const char16_t *>> timers {
        {Timer11, u"Timer11"}, {Timer12, u"Timer12"}, {Timer13, u"Timer13"}, {Timer14, u"Timer14"}};
    for (const auto &[timer, name] : timers) {
        timer->setObjectName(QString::fromUtf16(name));
        // All four share one interval, so each step of the cycle lasts the same time.
        timer->setInterval(turnoverInterval);
    }
    connect(Timer11, &QTimer::timeout, this, &Nbal::Timer11_Timer);
    connect(Timer12, &QTimer::timeout, this, &Nbal::Timer12_Timer);
    connect(Timer13, &QTimer::timeout, this, &Nbal::Timer13_Timer);
    connect(Timer14, &QTimer::timeout, this, &Nbal::Timer14_Timer);
}

void Nbal::createTextBoxes()
{
    // Picture1 is the heading strip across the top, silver and in bold. The other text boxes keep
    // the small sans font in their own colours.
    Picture1 = textBox(this, u"Picture1"_s, 0, 0, 7695, 615, common::colour::text);
    Picture1->setBackColor(common::colour::silver);
    Picture1->setTextFont(common::boldFont());
    Picture3 = textBox(this, u"Picture3"_s, 120, 720, 7455, 495, common::colour::text);
    // Picture3 to Picture7 run down the left column from 120 twips, Picture4 starting 15 twips
    // inside Picture3. Picture2 stands just above the pools and Picture8 to the right of them.
    Picture4 = textBox(this, u"Picture4"_s, 120, 1200, 3495, 855, common::colour::blue);
    Picture2 = textBox(this, u"Picture2"_s, 3960, 1560, 3615, 735, common::colour::grey);
    Picture5 = textBox(this, u"Picture5"_s, 120, 2160, 3735, 1215, common::colour::red);
    Picture6 = textBox(this, u"Picture6"_s, 120, 3480, 3735, 1095, common::colour::magenta);
    Picture7 = textBox(this, u"Picture7"_s, 120, 4680, 3735, 735, common::colour::orange);
    // Picture7, on finding the requirement, is the only text box with a border.
    Picture7->setBorder(true);
    Picture8 = textBox(this, u"Picture8"_s, 7800, 3000, 1695, 2175, common::colour::grey);

    // Picture9 shows the "person" artwork and holds no text, so the list below gives it no
    // accessible name.
    Picture9 = common::makeArtworkBox(this, u"Picture9"_s, u"person"_s, 7680, 720, 1800, 2160);

    // Each text box gets an accessible name that says what it is about; the text itself is printed
    // into it later, by printTextBoxes.
    for (const auto &[box, name] : std::initializer_list<std::pair<common::PictureBox *, const char16_t *>> {
             {Picture1, u"nitrogen balance"},
             {Picture3, u"turnover of protein"},
             {Picture4, u"when balance can be kept"},
             {Picture2, u"protein secreted into the gut"},
             {Picture5, u"negative N balance"},
             {Picture6, u"positive N balance"},
             {Picture7, u"finding the protein requirement"},
             {Picture8, u"in these experiments"},
         })
        box->setAccessibleName(QString::fromUtf16(name));
}

void Nbal::createSummary()
{
    // Label7 starts empty; Form_Load sets its text.
    Label7 = common::makeLabel(this, u"Label7"_s);
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setWordWrap(true);
    Label7->setFont(common::sansFont(8.25));
    // Opaque, so that the line of the diagram ends at the text.
    common::setBackColor(Label7, common::colour::white);
    common::setTextColor(Label7, common::colour::grey);
    common::placeTwips(Label7, 120, 5520, 9255, 1215);
}

void Nbal::createDiagram()
{
    // Shape4 comes first, so the three inner pools lie on top of it, each inset 120 twips. They
    // stack down from 2520: red to 3495, blue from 3480 to 4215, yellow from 4200 to 4815, each
    // overlapping the one above by 15 twips. Line1, 45 twips wide, then runs from 5025 down to
    // 6450.
    pool(this, u"Shape4"_s, common::colour::paleYellow, 5040, 2400, 1695, 2535);
    pool(this, u"Shape6"_s, common::colour::red, 5160, 2520, 1455, 975);
    pool(this, u"Shape5"_s, common::colour::blue, 5160, 3480, 1455, 735);
    pool(this, u"Shape7"_s, common::colour::yellow, 5160, 4200, 1455, 615);
    // Line1: three pixels wide, down the left edge of the pools.
    pool(this, u"Line1"_s, common::colour::black, 5040 - 15, 2850, 45, 3600);

    // Each pool's caption covers exactly its pool's rectangle and is centred in it: white on the
    // red and blue pools, default text on the yellow.
    QLabel *Label1 = diagramLabel(this, u"Label1"_s, u"body protein"_s, 5160, 2520, 1455, 975);
    common::setTextColor(Label1, common::colour::white);
    QLabel *Label2 = diagramLabel(this, u"Label2"_s, u"amino acids"_s, 5160, 3480, 1455, 735);
    common::setTextColor(Label2, common::colour::white);
    diagramLabel(this, u"Label3"_s, u"metabolites"_s, 5160, 4200, 1455, 615);

    // Dietary protein stands on green to the left of the pools, just below Picture2. Its arrows,
    // in dark green, follow below it.
    QLabel *Label4 = diagramLabel(this, u"Label4"_s, u"dietary protein"_s, 3960, 2280, 1095, 495);
    common::setBackColor(Label4, common::colour::green);
    // Label13 holds three of the same arrow side by side, and Label14 holds one.
    arrowLabel(this, u"Label13"_s, {234, 234, 234}, false, common::colour::darkGreen, 4080, 2760, 855, 375);
    arrowLabel(this, u"Label14"_s, {234}, false, common::colour::darkGreen, 4080, 3600, 855, 255);

    QLabel *Label9 = common::makeLabel(this, u"Label9"_s, u"secretion"_s);
    Label9->setFont(common::sansFont(7.5));
    common::placeTwips(Label9, 4320, 3120, 735, 255);
    // The secretion arrows are red, like the body protein pool, and the digestion arrow below them
    // is blue, like the amino acid pool.
    arrowLabel(this, u"Label11"_s, {231}, false, common::colour::red, 5040, 3120, 255, 255);
    arrowLabel(this, u"Label19"_s, {234, 234}, false, common::colour::red, 4320, 3360, 495, 255);

    QLabel *Label8 = common::makeLabel(this, u"Label8"_s, u"digestion"_s);
    Label8->setFont(common::sansFont(7.5));
    common::placeTwips(Label8, 4080, 3840, 855, 255);
    arrowLabel(this, u"Label10"_s, {232}, false, common::colour::blue, 4920, 3840, 255, 255);

    // Label20 is the only stacked label: three arrows down a strip 135 twips wide and 1095 high,
    // white on grey, running down towards faecal N.
    QLabel *Label20 =
        arrowLabel(this, u"Label20"_s, {234, 234, 234}, true, common::colour::white, 4080, 4080, 135, 1095);
    common::setBackColor(Label20, common::colour::grey);

    QLabel *Label5 = diagramLabel(this, u"Label5"_s, u"faecal N"_s, 3960, 5160, 1095, 255);
    common::setBackColor(Label5, common::colour::maroon);
    common::setTextColor(Label5, common::colour::white);

    // The arrow into urine nitrogen shares that box's yellow background and sits at the right edge
    // of the yellow metabolites pool.
    QLabel *Label12 = arrowLabel(this, u"Label12"_s, {232}, false, common::colour::black, 6480, 4440, 255, 255);
    common::setBackColor(Label12, common::colour::yellow);
    QLabel *Label6 = diagramLabel(this, u"Label6"_s, u"urine nitrogen"_s, 6720, 4320, 975, 495);
    common::setBackColor(Label6, common::colour::yellow);
    Label6->setFrameStyle(QFrame::Box | QFrame::Plain);

    // These four arrows are kept as members because the timers switch them. They lie within 5640
    // to 6375 and 3240 to 3855 twips, across the line at 3480 where the body protein and amino
    // acid pools meet.
    Label15 = arrowLabel(this, u"Label15"_s, {236}, false, common::colour::white, 5880, 3480, 375, 375);
    Label16 = arrowLabel(this, u"Label16"_s, {235}, false, common::colour::white, 6000, 3240, 255, 375);
    Label17 = arrowLabel(this, u"Label17"_s, {237}, false, common::colour::white, 5640, 3240, 255, 375);
    Label18 = arrowLabel(this, u"Label18"_s, {238}, false, common::colour::white, 5640, 3480, 255, 375);
    // All four start hidden; the cycle shows one at a time.
    for (QLabel *arrow : {Label15, Label16, Label17, Label18})
        arrow->hide();
}

void Nbal::Form_Load()
{
    // The summary's paragraphs are set here when the window loads. The constructor only sets the
    // label's look.
    Label7->setText(
        u"Nitrogen balance is the difference between intake and excretion of nitrogenous compounds\r\n\n"
        "The normal state in an adult is balance or equilibrium : INTAKE = EXCRETION\r\n\n"
        "The normal state in growth or recovery from loss is positive balance : INTAKE > EXCRETION   = a gain in body "
        "protein\r\n"
        " In disease or when intake is below requirements, there is negative balance: INTAKE < EXCRETION   = a loss of "
        "body protein"_s);
    // The boxes are printed and then Timer11 starts. Its first tick comes a quarter second later
    // and shows Label15.
    printTextBoxes();
    Timer11->start();
}

void Nbal::printTextBoxes()
{
    // Each entry is one line of the box, in order; the line breaks are written into the lists, not
    // worked out from the box width.
    const auto print = [](common::PictureBox *box, std::initializer_list<const char16_t *> lines) {
        for (const char16_t *line : lines)
            box->line(QString::fromUtf16(line));
    };
    print(Picture1,
          {u"    At any level of protein intake above requirements, ",
           u"    the output of nitrogenous compounds in urine and faeces equals the dietary intake.",
           u"    This is nitrogen balance or equilibrium."});
    print(Picture3,
          {u"There is a continual turnover of protein in the body, with old tissue proteins being broken down",
           u"to amino acids, and new proteins being synthesised from amino acids."});
    print(Picture4,
          {u"As long as the intake of protein from the diet is ", u"equal to, or greater than, the requirement for",
           u"for this replacement synthesis of protein, ", u"then nitrogen balance can be maintained."});
    print(Picture2,
          {u"As well as the amino acids from the digestion of ",
           u"dietary protein, a great deal of protein is secreted",
           u"into the gut. Most of this is digested and absorbed."});
    print(Picture5,
          {u"If the intake of protein is below the requirement", u"for replacement synthesis, then more protein will",
           u"be broken down than is replaced. There will be a", u"nett loss of body protein, and the excretion of N",
           u"will be greater than the intake.", u"This is negative N balance."});
    print(Picture6,
          {u"After a period of negative N balance, when the ", u"body protein content has fallen, or in growth, ",
           u"when the body content of protein should increase,", u"we see positive N balance, ",
           u"when the intake is greater than the excretion."});
    print(Picture7,
          {u"  We can determine a subject's protein requirement", u"  by finding the level of intake at which s/he can",
           u"  just maintain N balance."});
    print(Picture8,
          {u"In these experiments", u"you will vary your ", u"subject's protein intake ",
           u"until you find the level at", u"which s/he can just", u"just maintain N balance", u"in order to determine",
           u"the protein requirement."});
}

// Hides the arrow shown before, shows the next, and hands over from this timer to the next. On the
// first lap, Timer11 hides Label18, which is already hidden.
void Nbal::turn(QLabel *previous, QLabel *current, QTimer *own, QTimer *next)
{
    previous->hide();
    current->show();
    own->stop();
    next->start();
}

// The cycle runs Label15, Label16, Label17, Label18, and back to Label15, one timer for each step.
void Nbal::Timer11_Timer()
{
    turn(Label18, Label15, Timer11, Timer12);
}

void Nbal::Timer12_Timer()
{
    turn(Label15, Label16, Timer12, Timer13);
}

void Nbal::Timer13_Timer()
{
    turn(Label16, Label17, Timer13, Timer14);
}

// Timer14 starts Timer11 again, so the cycle has no end of its own.
void Nbal::Timer14_Timer()
{
    turn(Label17, Label18, Timer14, Timer11);
}

void Nbal::goback_Click()
{
    // Returns to protreq and unloads this window, with the busy pointer meanwhile.
    windows().moveTo(window::protreq, window::nbal, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
