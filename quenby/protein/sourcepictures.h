// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/artwork.h"

#include <QString>

namespace quenby::nutrientsources {

/// The drawing of picture n (3, 4 and 6 to 19) of the nutrient-sources window: a skull and
/// crossbones, a bottle of pills, children with bowed legs, a child's face and a man's chest
/// with skin lesions, a skeleton, an eye, a heart, a section of the brain, a foetus in the
/// womb, a face with sores at the mouth, a body cell, a bag of blood, a map of the world,
/// the double helix, and a figure with outstretched arms in a circle and a square.
common::Artwork sourcePicture(int n);

/// What picture n shows, in words for a screen reader: "a skull and crossbones".
QString sourcePictureWords(int n);

} // namespace quenby::nutrientsources
