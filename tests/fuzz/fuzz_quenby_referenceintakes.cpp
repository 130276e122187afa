// SPDX-License-Identifier: GPL-3.0-or-later
// quenby's reference intakes, rdatab.csv, read as the data load reads it: each of the
// three blocks in turn, as each choice of reference intakes would.

#include "fuzzcheck.h"

#include "quenby/columns.h"
#include "quenby/mainwindow/dataload.h"
#include "quenby/shared.h"

#include <memory>

namespace {

using namespace quenby;
using namespace Qt::StringLiterals;

// Every value of the block is a reference the analyses divide by or compare with.
void checkReferenceIntakes(const Shared &shared, ReferenceSet refset)
{
    for (int group = 1; group <= populationGroups; ++group)
        for (int column = 1; column < refcol::count; ++column)
            fuzz::requireFinite(shared.refint.at(group, column),
                                u"block %1, group %2, value %3"_s.arg(wordsOf(refset).block).arg(group).arg(column));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    for (const ReferenceSet refset : referenceSets) {
        const auto shared = std::make_unique<Shared>();
        if (fuzz::loads(contents, u"rdatab.csv"_s,
                        [&](common::FieldReader &file) { loadReferenceIntakes(file, refset, *shared); }))
            checkReferenceIntakes(*shared, refset);
    }
    return 0;
}
