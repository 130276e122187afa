// tellarin's food file, read as the start-up load reads tellarindata.csv.

#include "fuzzcheck.h"

#include "tellarin/columns.h"
#include "tellarin/shared.h"
#include "tellarin/supermarket/foodfile.h"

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
    const common::ValueTable &foods = shared.foodtab;
    bool foodcountFilled = shared.foodcount.isEmpty();
    for (int row = 0; row < foods.rows(); ++row) {
        const common::Value &number = foods.at(row, col::number);
        if (number.isEmpty())
            continue;
        if (!number.isNumber() || number.toNumber() != row)
            fuzz::fail(u"row %1 holds the food number %2"_s.arg(row).arg(number.toText()));
        for (int column = col::number + 1; column < col::count; ++column)
            if (isNumericColumn(column))
                fuzz::requireFiniteOrEmpty(foods.at(row, column), u"food %1, column %2"_s.arg(row).arg(column));
        if (shared.foodcount.isNumber() && shared.foodcount.toNumber() == row)
            foodcountFilled = true;
    }
    if (!foodcountFilled)
        fuzz::fail(u"foodcount %1 names no food that was loaded"_s.arg(shared.foodcount.toText()));
    if (shared.foodno.toNumber() != -999)
        fuzz::fail(u"the load ended on food number %1, not on the end record"_s.arg(shared.foodno.toText()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    common::FieldReader file(contents, u"tellarindata.csv"_s);
    const auto shared = std::make_unique<Shared>();
    try {
        loadFoodFile(file, *shared);
    } catch (const common::DataFileError &error) {
        fuzz::requireLocated(error, file.name(), contents);
        return 0;
    }
    checkFoodTable(*shared);
    return 0;
}
