// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workingvalues.h"

#include "common/text/textoutput.h"

#include <QString>

#include <initializer_list>

// How the food and meal analyses read, name and place a working value: the screen and the
// two sections of the results file share these.
namespace quenby {

/// The working value of a column as a number.
double numberAt(const ColumnValues &values, int column);

/// The nutrient's label, as the analyses name it.
QString labelOf(int column);

/// The working value of a column as the analyses show it (shownValue).
QString shownAt(const ColumnValues &values, int column);

/// What a tab column does when the line already runs past it: the screen goes on to the
/// next line, a section of the results file stays on its line so as to keep its count of
/// lines (tabWithinLine).
enum class Overrun { nextLine, sameLine };

/// The text at the column that the number's digits give (common::steppedColumn), then the
/// unit.
void putStepped(common::TextOutput &out, Overrun overrun, double number, std::initializer_list<int> columns,
                const QString &text, const QString &unit);

/// A working value as shown, at the column that its digits give, then the unit.
void putShown(common::TextOutput &out, Overrun overrun, const ColumnValues &values, int column,
              std::initializer_list<int> columns, const QString &unit);

/// A share of energy in a section: to tenths, at the column its digits give, with its
/// words. A negative share (only missing values make one) has no place and is left out.
void printShareOfEnergy(common::TextOutput &out, const common::Value &share);

} // namespace quenby
