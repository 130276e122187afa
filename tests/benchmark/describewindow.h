// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windowtexts.h"

#include <QStringList>

class QWidget;

namespace benchmark {

/// The texts that the window shows now: each visible widget below it, inside out from the
/// window, with its place, its font, its text and its colours, and a picture box's printed
/// texts where it paints them. A visible widget of a kind the floor does not build is named in
/// `left`, and only its children are described (inside a plain frame in its place).
WindowTexts describeWindow(QWidget &window, QStringList *left = nullptr);

} // namespace benchmark
