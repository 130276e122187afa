// quenby's composition files, food.csv and mtwcomp.csv, read as the data load reads them.

#include "fuzzcheck.h"

#include "quenby/columns.h"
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
    const common::ValueTable &foods = shared.foodtab;
    bool foodcountLoaded = false;
    bool anyLoaded = false;
    for (int row = 0; row < foods.rows(); ++row) {
        const common::Value &number = foods.at(row, col::number);
        if (number.isEmpty())
            continue;
        if (!number.isNumber() || number.toNumber() != row)
            fuzz::fail(u"row %1 holds the food number %2"_s.arg(row).arg(number.toText()));
        for (int column = col::number + 1; column < col::count; ++column)
            if (isNumericColumn(column))
                fuzz::requireFiniteOrEmpty(foods.at(row, column), u"food %1, column %2"_s.arg(row).arg(column));
        anyLoaded = true;
        foodcountLoaded = foodcountLoaded || shared.foodcount == row;
    }
    if (anyLoaded && !foodcountLoaded)
        fuzz::fail(u"foodcount %1 names no food that was loaded"_s.arg(shared.foodcount));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    common::FieldReader file(contents, compositionFileName(2));
    const auto shared = std::make_unique<Shared>();
    try {
        loadCompositionFile(file, *shared);
    } catch (const common::DataFileError &error) {
        fuzz::requireLocated(error, file.name(), contents);
        return 0;
    }
    checkFoodTable(*shared);
    return 0;
}
