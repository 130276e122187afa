// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

namespace common {

/// A decorative picture, painted into the given rectangle.
using Artwork = std::function<void(QPainter &, const QRectF &)>;

/// A small drawing of the subject: "fruit", "vegetables", "salad", "herbs", "nuts", "bread",
/// "cake", "cereal", "pasta", "flour", "milk", "cheese", "egg", "butter", "icecream", "fish",
/// "shellfish", "meat", "poultry", "sausage", "drink", "bottle", "soup", "sweets",
/// "chocolate", "snacks", "sauce", "jam", "can", "frozen", "pizza", "burger", "restaurant",
/// "cart", "scales", "person", "book". An unknown subject gives a shopping basket.
Artwork artwork(const QString &subject);

/// What the drawing of the subject shows, in words for a screen reader: "a shopping trolley".
QString artworkWords(const QString &subject);

} // namespace common
