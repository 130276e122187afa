// SPDX-License-Identifier: GPL-3.0-or-later
// quenby's composition files, food.csv and mtwcomp.csv, read as the data load reads them.

#include "fuzzcheck.h"

#include "quenby/columns.h"
#include "quenby/mainwindow/databasetexts.h"
#include "quenby/mainwindow/dataload.h"
#include "quenby/shared.h"

#include <memory>

namespace {

using namespace quenby;
using namespace Qt::StringLiterals;

// Column 9 is stored as it stands and read by nothing; the rest but the texts are numbers.
bool isNumericColumn(int column)
{
    return column != col::name && column != col::servingtext && column != col::unit && column != 9;
}

void checkFoodTable(const Shared &shared)
{
    const QList<int> loaded = fuzz::requireFoodRows(shared.foodtab, col::number, col::count, isNumericColumn);
    if (!loaded.isEmpty() && !loaded.contains(shared.foodcount))
        fuzz::fail(u"foodcount %1 names no food that was loaded"_s.arg(shared.foodcount));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    const auto shared = std::make_unique<Shared>();
    if (fuzz::loads(contents, textsOf(Database::foods856).compositionFile,
                    [&](common::FieldReader &file) { loadCompositionFile(file, *shared); }))
        checkFoodTable(*shared);
    return 0;
}
