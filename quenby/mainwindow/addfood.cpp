// SPDX-License-Identifier: GPL-3.0-or-later
#include "addfood.h"

#include "databasetexts.h"

#include "quenby/windownames.h"

#include "common/text/numberformat.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// Top of the three pad columns in twips. Label5 and Picture1 are placed below the ten options
// measured from it.
constexpr int padTop = 720;
// Vertical distance between options. Label5 sits at 720 + 10 × 300 + 480 = 4200 twips and Picture1
// at 4560.
constexpr int optionPitch = 300;

// A bold, centred, word-wrapped label with a plain box border, used for the chosen food and for
// the refusal.
QLabel *framedLabel(QWidget *parent, const QString &name, const QColor &text, const QColor &back)
{
    QLabel *label = common::makeBoldLabel(parent, name, back, text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

} // namespace

Addfood::Addfood(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::addfood, u"Quenby: adding a food by number"_s), m_shared(shared)
{
    Label1 = common::makeLabel(this, u"Label1"_s);
    Label1->setFont(common::boldFont());
    common::setTextColor(Label1, common::colour::instruction);
    common::placeTwips(Label1, 240, 120, 9000, 375);

    // The captions show the digit in its place: "300", "30", "3".
    addColumn(u"Frame1"_s, 240, 1, 2, 1095);
    // First option numbers 1, 11 and 21 give options 1–10 for hundreds, 11–20 for tens and 21–30
    // for units.
    addColumn(u"Frame2"_s, 1440, 11, 1, 975);
    addColumn(u"Frame3"_s, 2520, 21, 0, 855);

    OK = common::makeButtonAt(this, u"OK"_s, u"OK"_s, 3600, 2040, 1215);

    // Label2 (the chosen food) and Label4 (a refusal) occupy the same place, 5040 by 720 twips.
    Label2 = framedLabel(this, u"Label2"_s, common::colour::yellow, common::colour::blue);
    common::placeTwips(Label2, 5040, 720, 4320, 1095);
    Label3 = common::makeLabel(this, u"Label3"_s);
    common::setTextColor(Label3, common::colour::instruction);
    common::placeTwips(Label3, 5040, 1920, 4320, 1095);
    Label4 = framedLabel(this, u"Label4"_s, common::colour::white, common::colour::red);
    common::placeTwips(Label4, 5040, 720, 4320, 1095);
    // The refusal's "OK" sits in the lower right corner of the refusal, above it.
    Command2 = common::makeButtonAt(this, u"Command2"_s, u"OK"_s, 8520, 1380, 780);
    Command2->setAccessibleName(u"OK, close the message"_s);
    goanalyse = common::makeButtonAt(this, u"goanalyse"_s, u"Analyse this food"_s, 5040, 3120, 2175);
    gomain = common::makeButtonAt(this, u"gomain"_s, u"Back to main menu"_s, 5040, 3720, 2175);
    common::markWayOut(gomain);

    Label5 = common::makeLabel(this, u"Label5"_s);
    Label5->setAlignment(Qt::AlignCenter);
    common::placeTwips(Label5, 240, padTop + 10 * optionPitch + 480, 4560, 255);

    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setForeColor(common::colour::blue);
    common::placeTwips(Picture1, 240, padTop + 10 * optionPitch + 840, 9360, 540);
    Picture1->setAccessibleName(u"about the printed food list"_s);

    for (QWidget *hidden : std::initializer_list<QWidget *> {Label2, Label3, Label4, Command2, goanalyse})
        hidden->hide();
    // Raising Label4 and Command2 keeps the refusal and its OK on top of the chosen food when both
    // are visible.
    Label4->raise();
    Command2->raise();

    connect(OK, &QPushButton::clicked, this, &Addfood::OK_Click);
    connect(Command2, &QPushButton::clicked, this, &Addfood::Command2_Click);
    connect(goanalyse, &QPushButton::clicked, this, &Addfood::goanalyse_Click);
    connect(gomain, &QPushButton::clicked, this, &Addfood::gomain_Click);
}

// Adds one framed column of ten digit options to numberPad. numberPad composes the number from the
// digits chosen in all columns.
void Addfood::addColumn(const QString &frameName, int left, int firstOption, int zeros, int width)
{
    numberPad.addColumn(this,
                        common::digitColumn(frameName, firstOption, 10, zeros,
                                            common::framedColumnLayout(left, padTop, width), common::colour::yellow),
                        this);
}

void Addfood::Form_Load()
{
    const int foodcount = m_shared.foodcount;
    // The hundreds offered stop below the number limit of the smallest database that the
    // count fits in; beyond the largest one every hundred is offered.
    const common::PadColumn &hundreds = numberPad.column(0);
    // Databases are checked in order, and the first whose limit exceeds the count decides. A limit
    // of 500, for example, hides hundreds 5 to 9. The break stops later databases from hiding
    // more.
    for (const Database database : databases) {
        if (foodcount >= numberLimitOf(database))
            continue;
        for (int d = numberLimitOf(database) / 100; d <= 9; ++d)
            hundreds.option(d)->hide();
        break;
    }

    // Each column starts at 0, its digit and the button shown alike.
    numberPad.reset();
    common::setNormalPointer();

    Label1->setText(u"Enter the number of the food from the printed list, then click the 'OK' button"_s);
    Label3->setText(u"If this food is correct, \n  click the 'Analyse this food' button\n\n"
                    "If not, \n  enter another number and click 'OK' above again."_s);
    Label5->setText(u"You have information about the composition of %1 foods"_s.arg(foodcount));

    // When no database matches the count, the book title and list file print as empty texts.
    const Database database = databaseOfCount(foodcount);
    const DatabaseTexts *list = database == Database::unchosen ? nullptr : &textsOf(database);
    const QString title = list ? list->bookTitle : QString();
    const QString file = list ? list->listFile : QString();
    Picture1->line(u"The numbers for the foods are those used in the book ", title);
    Picture1->line(u"You can print out a list of these foods from the file ", file, u" in the KRLcomp directory");
}

// The pad's value is taken as the food number. Zero or anything above foodcount is refused, and
// anything else is looked up in foodtab by its name column.
void Addfood::OK_Click()
{
    m_shared.chosenfood = qint16(numberPad.value());
    if (m_shared.chosenfood == 0) {
        refuse(u"You must choose the number of a food\npress OK and try again"_s);
        return;
    }
    if (m_shared.chosenfood > m_shared.foodcount) {
        refuse(u"There are only %1 foods in the database"_s.arg(m_shared.foodcount) + u"\npress OK and try again"_s);
        return;
    }
    m_shared.foodname = std::as_const(m_shared.foodtab).at(m_shared.chosenfood, col::name);
    // The number and the name appear on separate lines inside the framed label.
    Label2->setText(u'\n' + QString::number(m_shared.chosenfood) + u'\n' + m_shared.foodname.toText());
    Label2->show();
    Label3->show();
    goanalyse->show();
}

// Hiding the pad's OK forces the refusal to be closed before another number can be tried.
void Addfood::refuse(const QString &text)
{
    common::beep();
    // chosenfood now holds the refused number: nothing may hand it over under the name of
    // the food shown before.
    goanalyse->hide();
    Label4->setText(text);
    Label4->show();
    Command2->show();
    OK->hide();
}

// Closing the refusal brings back only the pad's OK. "Analyse this food" stays hidden until a
// number is accepted.
void Addfood::Command2_Click()
{
    Label4->hide();
    Command2->hide();
    OK->show();
}

// numberchosen = 1 tells the analysis to open on chosenfood and foodname rather than on a shelf
// choice.
void Addfood::goanalyse_Click()
{
    m_shared.numberchosen = 1;
    windows().moveTo(window::analyse, window::addfood, common::Leave::Unload, common::Pointer::Busy);
}

void Addfood::gomain_Click()
{
    windows().moveTo(window::Form1, window::addfood, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
