// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "personstate.h"

#include "common/text/textoutput.h"

namespace quenby {

/// The two forms of the summary's first line: the person window's load prints the weight
/// it stored as text, its OK the whole number the pads gave.
enum class SummaryForm { AtLoad, AfterOk };

/// Prints the summary of the person under study: who it is, the BMI (`bmi` as set) and the
/// BMI and weight expected for the age and height.
void printPersonSummary(common::TextOutput &out, const PersonRecord &person, SummaryForm form);

} // namespace quenby
