// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quenby {

/// Whom a study is of, in the order of the person window's options.
enum class PersonKind { girl, boy, woman, man };

enum class Sex { male, female };

Sex sexOf(PersonKind kind);

/// The word the windows show and the results print: "girl", "boy", "woman" or "man".
QString personWord(PersonKind kind);

/// "she" or "he".
QString pronounOf(PersonKind kind);

/// "her" or "his".
QString possessiveOf(PersonKind kind);

} // namespace quenby
