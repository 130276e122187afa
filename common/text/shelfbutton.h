// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace common {

/// A shelf button of a supermarket window, as the tables of both programs list them: its
/// place in the window's grid (column and row, from 1), its control name, caption and shelf
/// code, and the subject of the picture above it.
struct ShelfButton {
    int column;
    int row;
    QString control;
    QString caption;
    int shelfCode;
    QString picture;
};

/// A shelf button from the literals of a table.
inline ShelfButton shelfButton(int column, int row, const char16_t *control, const char16_t *caption, int shelfCode,
                               const char16_t *picture)
{
    return {
        column, row, QString::fromUtf16(control), QString::fromUtf16(caption), shelfCode, QString::fromUtf16(picture)};
}

} // namespace common
