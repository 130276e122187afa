// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {
class PictureBox;
}

// The bar chart of the nitrogen balance experiment, in twips from the top left corner of
// its picture: one bar per day, weeks side by side, positive balances upwards from the
// zero line.
namespace quenby::nitrogenchart {

inline constexpr double zeroLine = 1434;

/// The height of a balance on the chart: 1.1 times the cap fills the half above the zero
/// line. With no cap (a weight of 0) every bar lies on the zero line.
double barTop(double balance, int balancecap);

/// The zero line, the white band of the growth allowance and the lines between the weeks;
/// the chart's description tells the band.
void drawFrame(common::PictureBox &picture, double growthallowance, int balancecap);

/// The bar of one day's balance: filled in red, outlined in black; the description adds
/// the balance to those of the week.
void drawDay(common::PictureBox &picture, int week, int day, int balance, int balancecap);

} // namespace quenby::nitrogenchart
