// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"

#include "imperial.h"

#include "quenby/windownames.h"

#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QGroupBox>
#include <QPushButton>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

using common::Tab;

// A column of a pad, its buttons from the top of its frame.
common::PadLayout columnAt(int left, int width)
{
    // Every pad column shares the top of 300 twips, so the columns of one pad line up; only the
    // left edge and the width differ.
    return {.left = left, .top = 300, .width = width};
}

// Captions for n from first to last inclusive, each followed by the suffix: numbered(1, 6, " ft")
// gives "1 ft" to "6 ft". If last is below first, the list is empty.
QStringList numbered(int first, int last, const QString &suffix = {})
{
    QStringList captions;
    for (int n = first; n <= last; ++n)
        captions.append(QString::number(n) + suffix);
    return captions;
}

} // namespace

// All four groups are built here and the three pads start hidden. createChoice must run first,
// because openPad and showResult use Picture1 and Picture5.
Convert::Convert(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::convert, u"Quenby: conversion to metric units"_s), m_shared(shared)
{
    createChoice();
    createFeetPad();
    createStonesPad();
    createPoundsPad();
}

void Convert::createChoice()
{
    Frame1 = common::makeFrame(this, u"Frame1"_s, u" Choose a conversion "_s, common::colour::choiceFrame);
    common::placeTwips(Frame1, 240, 240, 4200, 2160);
    Command1 = common::makeButtonAt(Frame1, u"Command1"_s, u"height, feet and inches to cm"_s, 120, 300, 3960);
    Command4 = common::makeButtonAt(Frame1, u"Command4"_s, u"weight, stones and pounds to kg"_s, 120, 780, 3960);
    Command5 = common::makeButtonAt(Frame1, u"Command5"_s, u"weight, pounds to kg"_s, 120, 1260, 3960);
    Command7 = common::makeButtonAt(Frame1, u"Command7"_s, u"Go back"_s, 120, 1740, 3960);
    common::markWayOut(Command7);

    // This box is hidden while a pad is open, because the stones pad is 5400 twips wide from 240
    // and so reaches over its left edge at 4680.
    Picture5 = common::makeArtworkBox(this, u"Picture5"_s, u"scales"_s, 4680, 240, 2400, 2160);

    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setBackColor(common::colour::navy);
    Picture1->setForeColor(common::colour::cyan);
    Picture1->setTextFont(common::boldFont());
    // The result box sits just below the choice frame, which ends at 2400 twips. It shows only
    // after a conversion.
    common::placeTwips(Picture1, 240, 2640, 4200, 900);
    Picture1->setAccessibleName(u"result of the conversion"_s);
    Picture1->hide();

    connect(Command1, &QPushButton::clicked, this, &Convert::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Convert::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Convert::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Convert::Command7_Click);
}

void Convert::createFeetPad()
{
    Frame2 = common::makeFrame(this, u"Frame2"_s, u" Enter height in feet and inches, then press OK"_s,
                               common::colour::choiceFrame);
    common::placeTwips(Frame2, 240, 240, 4200, 4080);
    // The buttons are named Option4 to Option9, while the captions read 1 ft to 6 ft. The column
    // is handed `feet`, which Command2_Click reads.
    feetColumn = common::makeValueColumn(Frame2,
                                         {.name = u"feetColumn"_s,
                                          .numbers = common::optionNumbers(4, 6),
                                          .captions = numbered(1, 6, u" ft"_s),
                                          .layout = columnAt(120, 840),
                                          .spokenName = u"feet"_s},
                                         this, feet, 1);
    // Twelve buttons, Option10 to Option21, captioned 0 in to 11 in and tied to `inches`.
    inchesColumn = common::makeValueColumn(Frame2,
                                           {.name = u"inchesColumn"_s,
                                            .numbers = common::optionNumbers(10, 12),
                                            .captions = numbered(0, 11, u" in"_s),
                                            .layout = columnAt(1200, 960),
                                            .spokenName = u"inches"_s},
                                           this, inches);
    Command2 = common::makeButtonAt(Frame2, u"Command2"_s, u"OK"_s, 2640, 3480, 1215);
    // The picture is not kept in a member because nothing changes it after it is built.
    common::makeArtworkBox(Frame2, u"feetPicture"_s, u"person"_s, 2520, 300, 1500, 1500);
    Frame2->hide();
    connect(Command2, &QPushButton::clicked, this, &Convert::Command2_Click);
}

void Convert::createStonesPad()
{
    Frame4 = common::makeFrame(this, u"Frame4"_s, u" Enter weight in stones and pounds, then press OK "_s,
                               common::colour::choiceFrame);
    common::placeTwips(Frame4, 240, 240, 5400, 4920);
    QGroupBox *stonesFrame = common::makeFrame(Frame4, u"stonesFrame"_s, u" stones "_s, common::colour::choiceFrame);
    common::placeTwips(stonesFrame, 120, 300, 1800, 3420);
    // The tens column is added first, so it is column(0), the one clearStonesPad empties.
    // stonesPad.value() combines the tens and units columns for Command3_Click.
    stonesPad.addColumn(stonesFrame, common::digitColumn(u"stonetensColumn"_s, 22, 4, 1, columnAt(120, 720)), this);
    stonesPad.addColumn(stonesFrame, common::digitColumn(u"stoneunitsColumn"_s, 26, 10, 0, columnAt(960, 720)), this);
    stonesPad.setUnitWords(u"stones"_s);
    QGroupBox *poundsFrame = common::makeFrame(Frame4, u"poundsFrame"_s, u" pounds "_s, common::colour::choiceFrame);
    common::placeTwips(poundsFrame, 2040, 300, 1080, 4560);
    // Fourteen buttons, Option36 to Option49, captioned 0 to 13, since a stone holds 14 pounds.
    // Picks go to `stonepounds`.
    poundsColumn = common::makeValueColumn(poundsFrame,
                                           {.name = u"poundsColumn"_s,
                                            .numbers = common::optionNumbers(36, 14),
                                            .captions = numbered(0, 13),
                                            .layout = columnAt(120, 840),
                                            .spokenName = u"pounds"_s},
                                           this, stonepounds);
    Command3 = common::makeButtonAt(Frame4, u"Command3"_s, u"OK"_s, 3360, 4320, 1215);
    common::makeArtworkBox(Frame4, u"stonesPicture"_s, u"scales"_s, 3240, 300, 1800, 1500);
    Frame4->hide();
    connect(Command3, &QPushButton::clicked, this, &Convert::Command3_Click);
}

void Convert::createPoundsPad()
{
    Frame8 =
        common::makeFrame(this, u"Frame8"_s, u" Enter weight in pounds, then press OK "_s, common::colour::choiceFrame);
    common::placeTwips(Frame8, 240, 240, 4200, 3840);
    // The hundreds column lists its five button numbers by hand instead of using digitColumn like
    // the tens and units columns.
    poundsPad.addColumn(Frame8,
                        {.name = u"poundhundredsColumn"_s,
                         .numbers = QList<int> {1, 2, 3, 50, 51},
                         .zeros = 2,
                         .layout = columnAt(120, 840)},
                        this);
    poundsPad.addColumn(Frame8, common::digitColumn(u"poundtensColumn"_s, 52, 10, 1, columnAt(1080, 720)), this);
    poundsPad.addColumn(Frame8, common::digitColumn(u"poundunitsColumn"_s, 62, 10, 0, columnAt(1920, 720)), this);
    poundsPad.setUnitWords(u"pounds"_s);
    Command6 = common::makeButtonAt(Frame8, u"Command6"_s, u"OK"_s, 2760, 3240, 1215);
    common::makeArtworkBox(Frame8, u"poundsPicture"_s, u"scales"_s, 2760, 300, 1200, 1200);
    Frame8->hide();
    connect(Command6, &QPushButton::clicked, this, &Convert::Command6_Click);
}

// Puts every pad back in its load state: feet and inches at 0 with the "0 in" button picked, the
// stones cleared, and the pounds pad reset.
void Convert::Form_Load()
{
    inches = 0;
    feet = 0;
    inchesColumn->select(0);
    clearStonesPad();
    poundsPad.reset();
}

// The stones start with no tens selected, the units and the pounds at 0.
void Convert::clearStonesPad()
{
    // The pad is reset first and column 0 emptied afterwards, so the stones tens show no pick
    // while the units stay as the reset leaves them.
    stonesPad.reset();
    stonesPad.column(0).clear();
    poundsColumn->select(0);
}

// Swaps the choice, the last result and the artwork for the pad; showResult does the reverse.
void Convert::openPad(QGroupBox *pad)
{
    Frame1->hide();
    Picture1->hide();
    pad->show();
    Picture5->hide();
}

// Each pad opens as it was at load, its values and the buttons shown alike, so that what
// it shows is what its OK takes.

void Convert::Command1_Click()
{
    // The feet column shows no pick and `feet` is 0, so OK with no pick converts 0 ft plus the
    // chosen inches.
    feetColumn->clear();
    feet = 0;
    inchesColumn->select(0);
    openPad(Frame2);
}

void Convert::Command4_Click()
{
    // Each pad is reset before it opens, so an earlier visit's picks never carry into the next
    // conversion.
    clearStonesPad();
    openPad(Frame4);
}

void Convert::Command5_Click()
{
    poundsPad.reset();
    openPad(Frame8);
}

void Convert::showResult(QGroupBox *pad)
{
    // The pad is hidden before the choice frame is shown, because both sit at the same top left
    // corner.
    pad->hide();
    Picture1->show();
    Frame1->show();
    Picture5->show();
}

void Convert::Command2_Click()
{
    // The height goes into the shared person record, which outlives this window, before the result
    // is drawn.
    m_shared.person.height = centimetresFromFeet(feet, inches);
    // The result has a blank first line, then the input at tab 3 and the metric value at tab 10.
    Picture1->clear();
    Picture1->line();
    Picture1->line(Tab {3}, feet, u"feet", inches, u"inches");
    Picture1->line(Tab {10}, u"= ", m_shared.person.height, u"cm");
    showResult(Frame2);
}

void Convert::Command3_Click()
{
    // The whole stones come from the pad's two digit columns and the odd pounds from the column
    // beside them.
    const int stones = stonesPad.value();
    const int kg = kilogramsFromStones(stones, stonepounds);
    m_shared.person.weight = kg;
    Picture1->clear();
    Picture1->line();
    Picture1->line(Tab {3}, stones, u"stone", stonepounds, u"pounds");
    Picture1->line(Tab {10}, u"= ", kg, u"kg");
    showResult(Frame4);
}

void Convert::Command6_Click()
{
    // The pounds pad gives one number from its hundreds, tens and units columns.
    const int pounds = poundsPad.value();
    const int kg = kilogramsFromPounds(pounds);
    m_shared.person.weight = kg;
    Picture1->clear();
    Picture1->line();
    Picture1->line(Tab {3}, pounds, u"pounds");
    Picture1->line(Tab {10}, u"= ", kg, u"kg");
    showResult(Frame8);
}

void Convert::Command7_Click()
{
    // The person window stays loaded underneath, in its edit mode.
    windows().moveTo(window::person, window::convert, common::Leave::Unload);
}

} // namespace quenby
