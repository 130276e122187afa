// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "energyunit.h"
#include "personkind.h"

#include "common/text/value.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace quenby {

/// A body weight in kg and the form the windows show it in. Pads, the conversion and the
/// nitrogen balance store a number, shown as a number; a window may re-store it rounded by
/// a display mask, and it is then shown as that mask's text until it is stored again.
class BodyWeight {
public:
    BodyWeight() = default;
    BodyWeight(double kg) : m_kg(kg) {}

    /// The weight rounded by the mask, shown as the mask's text from then on.
    static BodyWeight masked(double kg, QStringView mask);

    double kg() const { return m_kg; }
    /// As a line prints it: a number with its blanks, or the mask's text.
    common::Value shown() const;
    /// As a caption joins it: no blanks around a number.
    QString text() const;

    bool operator==(const BodyWeight &) const = default;

private:
    double m_kg = 0;
    // Empty when the weight is shown as a number.
    QString m_text;
};

/// The person under study and what the energy study derives from the record. The main
/// window's load sets the defaults once per run; the person window writes the rest.
struct PersonRecord {
    PersonKind persontype = PersonKind::man;
    int age = 0; // years
    int height = 0; // cm
    BodyWeight weight;
    // The body mass index of the latest summary, unrounded; none when the height was 0.
    std::optional<double> bmi;
    // The basal metabolic rate per day in energyunit, as the unit choice computes it; the
    // diary's load rounds it to a whole number, the form the studies after it read.
    double bmr = 0;
    EnergyUnit energyunit = EnergyUnit::kJ;
};

} // namespace quenby
