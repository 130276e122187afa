// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

namespace benchmark {

/// Timings in milliseconds, in the order they were taken.
struct Samples {
    std::vector<double> values;

    bool empty() const { return values.empty(); }
    double first() const { return values.front(); }
    double min() const { return *std::min_element(values.begin(), values.end()); }
    double max() const { return *std::max_element(values.begin(), values.end()); }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

/// The ratio of two timings taken in the same rounds: the median of the ratios of each
/// round, so that a slow moment of the machine weighs on both sides alike.
inline double medianRatio(const Samples &measured, const Samples &floor)
{
    Samples ratios;
    for (std::size_t i = 0; i < measured.values.size() && i < floor.values.size(); ++i)
        ratios.values.push_back(measured.values[i] / floor.values[i]);
    return ratios.empty() ? 0 : ratios.median();
}

} // namespace benchmark
