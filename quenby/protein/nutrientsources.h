// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace common {
class TextOutput;
}

// The foods whose average serving gives a chosen band of percentages of the food-labelling
// reference intake of a vitamin or mineral.
namespace quenby::nutrientsources {

struct Nutrient {
    QString option; // "Option1"
    int column; // of foodtab: its word and its column of refint are the nutrient table's
    std::vector<int> pictures;
    // The 470-food database has no values of it.
    bool needsLargeDatabase;
};

/// The twelve nutrients in the order of their options, top to bottom.
const std::vector<Nutrient> &nutrients();

/// The nutrient's word, as its option and the list's heading show it ("vitamin A").
QString wordOf(const Nutrient &nutrient);

struct Band {
    QString option; // "Option14"
    QString caption; // "extremely rich > 50% RNI"
    QString word; // "extremely rich ", empty for the lowest band
    int lower;
    int upper;
};

/// The seven bands from "extremely rich" to "sources".
const std::vector<Band> &bands();

/// The name of the kind of reference intake of refset.
QString referenceName(ReferenceSet refset);

/// Sets nutrientword, nutrientcol and nutrientref for the nutrient.
void chooseNutrient(Shared &shared, const Nutrient &nutrient);
/// Sets bandword, bandlower and bandupper for the band.
void chooseBand(Shared &shared, const Band &band);

/// The heading of the list: the band, the nutrient and its bounds in refunit per serving.
void printHeading(common::TextOutput &out, const Shared &shared);

/// The percentage of the reference intake in an average serving s of a food holding v per
/// 100 g; nothing when the food has no serving, no value or there is no reference.
std::optional<double> servingPercentage(double s, double v, double reference);

/// The foods of the chosen band, each as its number, two blanks and its name. A food
/// without an average serving or a value is never listed, nor is any food when the
/// nutrient has no reference intake above 0. Leaves foodname at the last food that has
/// both.
QStringList findSources(Shared &shared);

} // namespace quenby::nutrientsources
