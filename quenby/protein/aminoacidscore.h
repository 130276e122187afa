// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include <QString>

namespace common {
class TextOutput;
}

// The amino acid score of a protein: each essential amino acid as a ratio of the
// requirement pattern (aatable row 0), the lowest ratio being the score and its amino
// acid the limiting one. Food 1, food 2 and their mixture keep their ratios in rows 1, 2
// and 3 of scoretable.
namespace quenby::aminoacids {

inline constexpr int firstColumn = 3; // amino acid k is column k + 2
inline constexpr int lastColumn = 11;
inline constexpr int count = 9;
inline constexpr int foods = 30;
/// The one food of the list measured in mL.
inline constexpr int foodInMillilitres = 16;

inline constexpr int mixtureRow = 3;

/// Food 1 or food 2 (which = 1 or 2).
ChosenFood &chosenFood(ProteinQuality &study, int which);
const ChosenFood &chosenFood(const ProteinQuality &study, int which);

/// The ratio of an amount to its requirement. A requirement of 0 or less asks for
/// nothing, so any amount meets it: the ratio is 1.
double ratio(double amount, double requirement);

/// The score of a lowest ratio: rounded to two decimals as it is shown, never above 1.
double scoreOf(double lowest);

/// A score as it is shown and saved: "0.46", "1.00"; nothing for a food not chosen.
QString scoreText(const common::Value &score);

/// True when the score is below 1, so that a limiting amino acid is named.
bool isLimited(double score);

/// The text of food n in the lists: n, two blanks and its name.
QString listText(int n, const QString &name);

/// Copies the requirement pattern into scoretable row 0.
void copyRequirement(Shared &shared);

/// Chooses food n as food 1 or 2: its name, serving, protein per serving, ratios, score
/// and limiting amino acid.
void chooseFood(Shared &shared, int which, int n);

/// The mixture of both servings: its protein (rounded to a tenth as it is shown), ratios
/// weighted by each food's protein, score and limiting amino acid.
void workOutMixture(Shared &shared);

/// The name of amino acid k as the chart shows it: "Met+Cys" and "Phe+Tyr" shortened.
QString chartName(const common::Value &name);

/// The two lines of a chosen food: serving, name and protein; score and limiting amino acid.
void printFoodLines(common::TextOutput &out, const Shared &shared, int which);

/// The two lines of the mixture.
void printMixtureLines(common::TextOutput &out, const Shared &shared);

} // namespace quenby::aminoacids
