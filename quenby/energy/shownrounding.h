#pragma once

namespace quenby {

/// A number rounded to the decimal places as a display mask rounds it: half away from zero,
/// from the number to 15 significant digits; so that a later step computes with the value
/// shown.
double roundedAsShown(double number, int places);

} // namespace quenby
