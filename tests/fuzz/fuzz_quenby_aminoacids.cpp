// SPDX-License-Identifier: GPL-3.0-or-later
// quenby's amino acids, aacomp.csv, read as the data load reads it.

#include "fuzzcheck.h"

#include "quenby/mainwindow/dataload.h"
#include "quenby/shared.h"

#include <memory>

namespace {

using namespace quenby;
using namespace Qt::StringLiterals;

// The servings, proteins and amino acids of the pattern and the 30 foods are all scored.
void checkAminoAcids(const Shared &shared)
{
    for (int k = 1; k <= 9; ++k)
        fuzz::requireNoControlCharacter(shared.aaname[std::size_t(k)], u"amino acid %1"_s.arg(k));
    for (int row = 0; row <= 30; ++row) {
        fuzz::requireNoControlCharacter(shared.aafoodname[std::size_t(row)], u"the name of record %1"_s.arg(row));
        for (int column = 1; column <= 11; ++column)
            fuzz::requireFinite(shared.aatable.at(row, column), u"record %1, value %2"_s.arg(row).arg(column));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    const auto shared = std::make_unique<Shared>();
    if (fuzz::loads(contents, u"aacomp.csv"_s, [&](common::FieldReader &file) { loadAminoAcids(file, *shared); }))
        checkAminoAcids(*shared);
    return 0;
}
