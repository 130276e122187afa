// SPDX-License-Identifier: GPL-3.0-or-later
#include "personstate.h"

#include "common/text/numberformat.h"

namespace quenby {

BodyWeight BodyWeight::masked(double kg, QStringView mask)
{
    BodyWeight weight;
    weight.m_text = common::formatMask(kg, mask);
    // Later steps use the number the text holds.
    weight.m_kg = common::Value(weight.m_text).toNumber();
    return weight;
}

common::Value BodyWeight::shown() const
{
    if (m_text.isEmpty())
        return m_kg;
    return m_text;
}

QString BodyWeight::text() const
{
    return shown().toText();
}

} // namespace quenby
