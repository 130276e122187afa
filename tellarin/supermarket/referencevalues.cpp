#include "referencevalues.h"

namespace tellarin {

void setReferenceValues(Shared &shared)
{
    struct Row {
        int column;
        double dailyValue;
        double euRda; // 0: the EU labelling RDA has none
    };
    static constexpr Row rows[] = {
        {col::protein, 50, 0},      {col::fat, 65, 0},          {col::satfat, 20, 0},       {col::carbohydrate, 300, 0},
        {col::fibre, 25, 0},        {col::cholesterol, 300, 0}, {col::calcium, 1000, 800},  {col::iron, 18, 14},
        {col::magnesium, 400, 300}, {col::potassium, 3500, 0},  {col::sodium, 2400, 0},     {col::zinc, 15, 15},
        {col::manganese, 2, 0},     {col::selenium, 70, 0},     {col::vitamina, 1500, 800}, {col::vitamine, 30, 10},
        {col::vitamink, 80, 0},     {col::vitaminb1, 1.5, 1.4}, {col::vitaminb2, 1.7, 1.6}, {col::niacin, 20, 18},
        {col::pantothenate, 10, 6}, {col::vitaminb6, 2, 2},     {col::folate, 400, 200},    {col::vitaminb12, 6, 1},
        {col::vitaminc, 60, 60},
    };
    shared.dailyvalues.fill(common::Value());
    shared.eulabelrda.fill(common::Value());
    for (const Row &row : rows) {
        shared.dailyvalues[std::size_t(row.column)] = row.dailyValue;
        if (row.euRda > 0)
            shared.eulabelrda[std::size_t(row.column)] = row.euRda;
    }
}

} // namespace tellarin
