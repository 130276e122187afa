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

/// What the search is asked for: the nutrient, its food table column and reference intake,
/// and the band of percentages of that intake with its word.
struct SourceSearch {
    QString nutrientword;
    int nutrientcol = 0;
    common::Value nutrientref;
    QString bandword;
    int bandlower = 0;
    int bandupper = 0;
    // The reference after the bounds of the heading: "% RNI", "% RDA" or "% PRI".
    QString refunit;
};

/// Sets nutrientword, nutrientcol and nutrientref for the nutrient, its reference intake
/// from the food-labelling row of refint.
void chooseNutrient(SourceSearch &search, const Nutrient &nutrient, const common::ValueTable &refint);
/// Sets bandword, bandlower and bandupper for the band.
void chooseBand(SourceSearch &search, const Band &band);

/// The heading of the list: the band, the nutrient and its bounds in refunit per serving.
void printHeading(common::TextOutput &out, const SourceSearch &search);

/// The percentage of the reference intake in an average serving s of a food holding v per
/// 100 g; nothing when the food has no serving, no value or there is no reference.
std::optional<double> servingPercentage(double s, double v, double reference);

struct Sources {
    /// The foods of the band, each as its number, two blanks and its name.
    QStringList foods;
    /// The name of the last food with an average serving and a value, which the search
    /// leaves in foodname; nothing when no food has both.
    std::optional<common::Value> lastfood;
};

/// The foods of the chosen band among foods 1..foodcount. A food without an average
/// serving or a value is never listed, nor is any food when the nutrient has no reference
/// intake above 0.
Sources findSources(const SourceSearch &search, const common::ValueTable &foodtab, int foodcount);

} // namespace quenby::nutrientsources
