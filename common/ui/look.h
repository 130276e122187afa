// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace common {

/// The colours the windows are painted in, named once for all of them: first by hue, then
/// by what they paint. A window that paints a thing named here uses its name.
namespace colour {

// The standard 16-colour palette.
inline constexpr QColor black(0, 0, 0);
inline constexpr QColor navy(0, 0, 128);
inline constexpr QColor darkGreen(0, 128, 0);
inline constexpr QColor teal(0, 128, 128);
inline constexpr QColor maroon(128, 0, 0);
inline constexpr QColor purple(128, 0, 128);
inline constexpr QColor olive(128, 128, 0);
inline constexpr QColor silver(192, 192, 192);
inline constexpr QColor grey(128, 128, 128);
inline constexpr QColor blue(0, 0, 255);
inline constexpr QColor green(0, 255, 0);
inline constexpr QColor cyan(0, 255, 255);
inline constexpr QColor red(255, 0, 0);
inline constexpr QColor magenta(255, 0, 255);
inline constexpr QColor yellow(255, 255, 0);
inline constexpr QColor white(255, 255, 255);

// Beyond the palette.
inline constexpr QColor paleYellow(255, 255, 192);
inline constexpr QColor lightYellow(255, 255, 128);
inline constexpr QColor peach(255, 224, 192);
inline constexpr QColor orange(255, 128, 0);
inline constexpr QColor darkPurple(64, 0, 64);
inline constexpr QColor lightGrey(160, 160, 164);

/// Behind every window and picture box.
inline constexpr QColor window = white;
/// Text and drawing where a window sets no colour of its own.
inline constexpr QColor text = black;
/// The outlines of shapes, legend boxes, bars and pies.
inline constexpr QColor outline = black;
/// Behind the digit pads and the frames of choices.
inline constexpr QColor choiceFrame = paleYellow;
/// A window's heading line, and the line that tells the user what to do there.
inline constexpr QColor heading = red;
inline constexpr QColor instruction = red;
/// What went wrong or cannot be done, and a choice that drops what was chosen.
inline constexpr QColor warning = red;
/// The bar across the top of a window: its text and its ground.
inline constexpr QColor topBarText = red;
inline constexpr QColor topBar = yellow;
/// A row of a table picked out while the user fills it in, and the rows at rest.
inline constexpr QColor pickedRow = yellow;
inline constexpr QColor row = white;

/// The energy pie and its legend: the shares of protein, carbohydrate and fat.
inline constexpr QColor proteinShare = green;
inline constexpr QColor carbohydrateShare = blue;
inline constexpr QColor fatShare = red;
/// The fat pie and its legend: the shares of saturated, mono- and polyunsaturated fatty acids.
inline constexpr QColor saturatedShare = magenta;
inline constexpr QColor monounsaturatedShare = yellow;
inline constexpr QColor polyunsaturatedShare = cyan;
/// A bar of a chart against a reference: the ground of its full length, the part reached,
/// and the rules between the rows.
inline constexpr QColor barGround = silver;
inline constexpr QColor barReached = red;
inline constexpr QColor barRule = white;
/// The protein quality study: the first food, the second food and their mixture, in their
/// lists, lines and charts.
inline constexpr QColor firstFood = red;
inline constexpr QColor secondFood = blue;
inline constexpr QColor foodMixture = green;

/// The pictures of the sources of nutrients, by what each colour paints.
/// Skin.
inline constexpr QColor skin(240, 200, 160);
/// A sore or lesion on the skin.
inline constexpr QColor lesion(170, 60, 40);
/// Bone, and the lines of a skeleton.
inline constexpr QColor bone(235, 230, 210);
inline constexpr QColor boneLine(120, 110, 90);
/// A bottle of pills and the pills beside it.
inline constexpr QColor pillBottle(180, 120, 60);
inline constexpr QColor redPill(255, 80, 80);
inline constexpr QColor bluePill(80, 160, 255);
/// The iris of an eye.
inline constexpr QColor iris(60, 130, 200);
/// The veins and arteries of the heart, and the heart.
inline constexpr QColor vein(0, 0, 160);
inline constexpr QColor artery(200, 0, 0);
inline constexpr QColor heartMuscle(200, 30, 30);
/// The brain: its folds and its ground.
inline constexpr QColor brainLine(150, 80, 90);
inline constexpr QColor brainTissue(240, 180, 190);
/// The womb around a foetus.
inline constexpr QColor wombLine(150, 60, 80);
inline constexpr QColor womb(250, 200, 210);
/// Sores at the corners of a mouth.
inline constexpr QColor mouthSore(180, 40, 40);
/// A cell: its wall, its inside, its nucleus and what floats in it.
inline constexpr QColor cellWall(0, 120, 0);
inline constexpr QColor cellInside(210, 240, 200);
inline constexpr QColor nucleus(150, 110, 200);
inline constexpr QColor organelle(240, 160, 80);
/// A bag of blood and its tube.
inline constexpr QColor blood(180, 0, 0);
inline constexpr QColor bloodTube(140, 0, 0);
/// A map of the world: the frame, the sea and the land.
inline constexpr QColor coast(0, 0, 120);
inline constexpr QColor sea(170, 210, 255);
inline constexpr QColor land(90, 170, 80);
/// The two strands of a double helix and the rungs between them.
inline constexpr QColor dnaStrand(0, 0, 200);
inline constexpr QColor dnaOtherStrand(200, 0, 0);
inline constexpr QColor dnaRung(120, 120, 120);

} // namespace colour

/// The height of a command button, in twips.
inline constexpr int buttonHeight = 375;

} // namespace common
