// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace common {

/// A modal dialog asking for a text, its top left corner at the given place in twips from
/// the top left of the screen. Returns the text entered, with a blank for each control
/// character pasted into it, or an empty text when cancelled.
QString inputBox(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText,
                 int leftTwips, int topTwips);

} // namespace common
