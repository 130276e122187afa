// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <random>

namespace common {

/// Pseudo-random numbers from 0 up to but not including 1, seeded from the clock.
class RandomSource {
public:
    RandomSource()
        : m_engine(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()))
    {
    }
    explicit RandomSource(std::mt19937::result_type seed) : m_engine(seed) {}

    double next() { return double(m_engine()) / 4294967296.0; }

private:
    std::mt19937 m_engine;
};

} // namespace common
