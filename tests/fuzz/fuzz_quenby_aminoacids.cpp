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
    for (int row = 0; row <= 30; ++row)
        for (int column = 1; column <= 11; ++column)
            fuzz::requireFinite(shared.aatable.at(row, column), u"record %1, value %2"_s.arg(row).arg(column));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);
    common::FieldReader file(contents, u"aacomp.csv"_s);
    const auto shared = std::make_unique<Shared>();
    try {
        loadAminoAcids(file, *shared);
    } catch (const common::DataFileError &error) {
        fuzz::requireLocated(error, file.name(), contents);
        return 0;
    }
    checkAminoAcids(*shared);
    return 0;
}
