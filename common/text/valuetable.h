// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "value.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace common {

/// A table of cells indexed (row, column) from 0; every cell starts empty. Rows take
/// memory only once a cell of theirs is written, as the food tables are sparse.
class ValueTable {
public:
    ValueTable(int rows, int columns) : m_rows(rows), m_columns(columns), m_cells(std::size_t(rows)) {}

    ValueTable(const ValueTable &other)
        : m_rows(other.m_rows), m_columns(other.m_columns), m_cells(other.m_cells.size())
    {
        for (std::size_t r = 0; r < m_cells.size(); ++r)
            if (other.m_cells[r])
                m_cells[r] = copyRow(other.m_cells[r].get());
    }
    ValueTable(ValueTable &&) noexcept = default;
    ValueTable &operator=(const ValueTable &other)
    {
        if (this != &other)
            *this = ValueTable(other);
        return *this;
    }
    ValueTable &operator=(ValueTable &&) noexcept = default;

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool contains(int row, int column) const { return row >= 0 && row < m_rows && column >= 0 && column < m_columns; }

    /// The cell, for writing; its row is made when it has none yet.
    Value &at(int row, int column)
    {
        check(row, column);
        auto &cells = m_cells[std::size_t(row)];
        if (!cells)
            cells = std::make_unique<Value[]>(std::size_t(m_columns));
        return cells[std::size_t(column)];
    }
    const Value &at(int row, int column) const
    {
        check(row, column);
        const auto &cells = m_cells[std::size_t(row)];
        return cells ? cells[std::size_t(column)] : emptyValue();
    }

    /// Empties every cell.
    void clear()
    {
        for (auto &cells : m_cells)
            cells.reset();
    }

private:
    void check(int row, int column) const
    {
        if (!contains(row, column))
            throw std::out_of_range("table cell out of range");
    }
    std::unique_ptr<Value[]> copyRow(const Value *from) const
    {
        auto row = std::make_unique<Value[]>(std::size_t(m_columns));
        std::copy(from, from + m_columns, row.get());
        return row;
    }
    static const Value &emptyValue()
    {
        static const Value empty {};
        return empty;
    }

    int m_rows;
    int m_columns;
    std::vector<std::unique_ptr<Value[]>> m_cells;
};

} // namespace common
