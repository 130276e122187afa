// SPDX-License-Identifier: GPL-3.0-or-later
#include "protq1.h"

#include "quenby/windownames.h"

#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// Twips. fullWidth spans the page and leftWidth is the column beside Picture5. gap separates the
// boxes from each other and from the edges.
constexpr int fullWidth = 10800;
constexpr int leftWidth = 8400;
constexpr int gap = 120;

// Adds each string as its own line of the box, in the order given.
void print(common::PictureBox *box, std::initializer_list<const char16_t *> lines)
{
    for (const char16_t *line : lines)
        box->line(QString::fromUtf16(line));
}

} // namespace

Protq1::Protq1(common::WindowRegistry &windows)
    : Form(windows, window::protq1, u"Quenby: Protein quality and complementation"_s)
{
    // The boxes stand one below the other, each as high as its lines.
    int top = gap;
    // Places a box at the current top, then moves top past its height plus gap. So the order of
    // these calls sets the order of the boxes down the page.
    const auto stacked = [this, &top](const QString &name, int left, int width, int lines) {
        common::PictureBox *box = textBox(name, left, top, width, lines);
        top += boxHeight(lines) + gap;
        return box;
    };
    Picture1 = stacked(u"Picture1"_s, gap, fullWidth, 2);
    Picture1->setTextFont(common::boldFont());
    Picture2 = stacked(u"Picture2"_s, gap, fullWidth, 4);
    Picture3 = stacked(u"Picture3"_s, gap, fullWidth, 3);
    Picture3->setForeColor(common::colour::red);

    // Picture5 stands at the right, beside Picture6 to Picture8.
    const int besideTop = top;
    Picture6 = stacked(u"Picture6"_s, gap, leftWidth, 4);
    Picture6->setForeColor(common::colour::blue);
    Picture7 = stacked(u"Picture7"_s, gap, leftWidth, 3);
    // Indented to 720 and narrowed by 1200, Picture8 ends at 720 + 7200 = 7920. That is 600 short
    // of the other left boxes, which end at 120 + 8400 = 8520.
    Picture8 = stacked(u"Picture8"_s, 720, leftWidth - 1200, 2);
    Picture8->setBackColor(common::colour::yellow);
    Picture8->setBorder(true);
    // Picture5 starts at 2 * 120 + 8400 = 8640 and is 10800 - 8400 - 120 = 2280 wide. It ends at
    // 10920, the same right edge as the full-width boxes. It does not use stacked, so it leaves
    // top alone.
    Picture5 = textBox(u"Picture5"_s, 2 * gap + leftWidth, besideTop, fullWidth - leftWidth - gap, 11);
    Picture5->setBackColor(common::colour::red);
    Picture5->setForeColor(common::colour::white);
    Picture5->setTextFont(common::boldFont());
    // The rows below start under whichever is lower: the left stack or Picture5's 11 lines.
    top = std::max(top, besideTop + boxHeight(11) + gap);

    Picture9 = stacked(u"Picture9"_s, gap, leftWidth, 3);
    // Kept so that the Go back button can stand 240 twips below Picture10's top, to its right.
    const int bottomTop = top;
    Picture10 = stacked(u"Picture10"_s, gap, leftWidth, 3);
    Picture10->setBackColor(common::colour::cyan);
    Picture10->setBorder(true);

    for (const auto &[box, name] : std::initializer_list<std::pair<common::PictureBox *, const char16_t *>> {
             {Picture1, u"proteins"},
             {Picture2, u"turnover of protein"},
             {Picture3, u"amino acids the body cannot make"},
             {Picture5, u"the essential amino acids"},
             {Picture6, u"the limiting amino acid"},
             {Picture7, u"the protein score"},
             {Picture8, u"poor and good quality proteins"},
             {Picture9, u"proteins limited by different amino acids"},
             {Picture10, u"complementation"},
         })
        box->setAccessibleName(QString::fromUtf16(name));

    // The button shares Picture5's left edge at 2 * gap + leftWidth.
    Command2 = common::makeButtonAt(this, u"Command2"_s, u"Go back"_s, 2 * gap + leftWidth, bottomTop + 240, 1800);
    common::markWayOut(Command2);
    connect(Command2, &QPushButton::clicked, this, &Protq1::Command2_Click);
}

// Converts lines of the bold font into twips: the font's pixel height times 15 (twips per pixel at
// 96 dpi), plus 60. For example, a 16-pixel line gives 2 lines as 2 * 16 * 15 + 60 = 540 twips.
int Protq1::boxHeight(int lines)
{
    return lines * QFontMetrics(common::boldFont()).height() * 15 + 60;
}

// The box's height comes from boxHeight, so it matches the number of lines passed.
common::PictureBox *Protq1::textBox(const QString &name, int left, int top, int width, int lines)
{
    auto *box = new common::PictureBox(this, name);
    common::placeTwips(box, left, top, width, boxHeight(lines));
    return box;
}

// Each box gets exactly as many lines as the constructor sized it for: 2, 4, 3, 11, 4, 3, 2, 3 and
// 3 for Picture1 to Picture10. Adding a line here needs a larger count there, or the box clips it.
void Protq1::Form_Load()
{
    print(Picture1,
          {u"Proteins are large molecules, made up from 21 different amino acids. ",
           u"The pattern of amino acids in any individual protein is unique to that protein."});
    print(Picture2,
          {u"There is constant breakdown of tissue proteins in the body, and constant replacement with newly",
           u"synthesised proteins. Some of the amino acids released by breakdown of proteins can be re-used",
           u"but many are used as metabolic fuels, or for synthesis of other compounds in the body. This means",
           u"that there is a constant need for a new supply of amino acids from dietary protein."});
    print(Picture3,
          {u"12 of the amino acids can be made in the body, as long as the total amount of protein is adequate to",
           u"meet requirements, but the remaining 9 cannot be made in the body, and therefore must be provided",
           u"by the diet. These are the essential amino acids"});
    print(Picture5,
          {u" Isoleucine", u" Leucine", u" Lysine", u" Methionine", u"   (+ Cysteine)", u" Phenylalanine",
           u"   (+ Tyrosine)", u" Threonine", u" Tryptophan", u" Valine", u" Histidine"});
    print(Picture6,
          {u"Most individual proteins provide less of one or another of the essential amino acids",
           u"than is required for complete utilisation of that protein for synthesis of tissue proteins",
           u"When this limiting amino acid has been used up, protein synthesis comes to a halt,",
           u"and the remaining amino acids are used as metabolic fuels."});
    print(Picture7,
          {u"We can define a protein score as the amount of the limiting amino acid present in a",
           u"dietary protein, divided by the amount that is required for complete utilisation of that",
           u"protein for tissue protein synthesis."});
    print(Picture8,
          {u"  Poor quality proteins have a score between 0.3 and 0.6",
           u"  good quality proteins have a score between 0.8 and 1.0"});
    print(Picture9,
          {u"Different proteins are limited by different amino acids.",
           u"Commonly, cereal proteins are limited by lysine, but have a surplus of methionine",
           u"while bean and pea proteins are limited by methionine, and have a surplus of lysine."});
    print(Picture10,
          {u"  This means that a mixture of apparently poor proteins can have a high score.",
           u"  In these studies you can experiment with mixtures of different types of protein to",
           u"  see this 'complementation' for yourself."});
}

// Returns to the protein quality window with a busy pointer, unloading this page.
void Protq1::Command2_Click()
{
    windows().moveTo(window::protq, window::protq1, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
