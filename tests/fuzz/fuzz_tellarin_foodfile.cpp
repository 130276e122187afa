// SPDX-License-Identifier: GPL-3.0-or-later
// tellarin's food file, read as the start-up load reads tellarindata.csv.

#include "fuzzcheck.h"

#include "tellarin/columns.h"
#include "tellarin/shared.h"
#include "tellarin/supermarket/foodfile.h"

#include <algorithm>
#include <memory>

namespace {

using namespace tellarin;
using namespace Qt::StringLiterals;

// Fields 7 and 8 are stored as they stand and read by nothing; the rest but the texts
// are numbers the windows compute with.
bool isNumericColumn(int column)
{
    return column != col::name && column != col::servingtext && column != col::unit && column != 7 && column != 8;
}

void checkFoodTable(const Shared &shared)
{
    const QList<int> loaded = fuzz::requireFoodRows(shared.foods.foodtab, col::number, col::count, isNumericColumn);
    const bool foodcountFilled = shared.foods.foodcount.isEmpty() ||
        (shared.foods.foodcount.isNumber() &&
         std::any_of(loaded.begin(), loaded.end(), [&](int row) { return shared.foods.foodcount.toNumber() == row; }));
    if (!foodcountFilled)
        fuzz::fail(u"foodcount %1 names no food that was loaded"_s.arg(shared.foods.foodcount.toText()));
    if (shared.current.foodno.toNumber() != -999)
        fuzz::fail(u"the load ended on food number %1, not on the end record"_s.arg(shared.current.foodno.toText()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    const auto shared = std::make_unique<Shared>();
    if (fuzz::loads(contents, u"tellarindata.csv"_s, [&](common::FieldReader &file) {
            loadFoodFile(file, shared->foods, shared->current, shared->working.nutval);
        }))
        checkFoodTable(*shared);
    return 0;
}
