// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windowtexts.h"

#include <QFont>

class QWidget;

namespace benchmark {

QFont floorFont(const TextFont &described);

/// Makes plain Qt widgets on the window for the described ones, each at its place, with its
/// font, its text and its ground, so that the window paints the same texts as the one
/// described. The window takes the description's ground.
void addFloorWidgets(QWidget *window, const WindowTexts &texts);

} // namespace benchmark
