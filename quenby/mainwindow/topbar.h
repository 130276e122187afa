// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace quenby {

/// The bar across the top of a supermarket window: red text on yellow.
QLabel *makeTopBar(QWidget *parent, const QString &text);

} // namespace quenby
