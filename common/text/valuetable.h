#pragma once

#include "value.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace common {

/// A table of cells indexed (row, column) from 0; every cell starts empty.
class ValueTable {
public:
    ValueTable(int rows, int columns)
        : m_rows(rows), m_columns(columns), m_cells(std::size_t(rows) * std::size_t(columns))
    {
    }

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool contains(int row, int column) const
    {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }

    Value &at(int row, int column) { return m_cells[index(row, column)]; }
    const Value &at(int row, int column) const { return m_cells[index(row, column)]; }

    /// Empties every cell.
    void clear() { std::fill(m_cells.begin(), m_cells.end(), Value()); }

private:
    std::size_t index(int row, int column) const
    {
        if (!contains(row, column))
            throw std::out_of_range("table cell out of range");
        return std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    }

    int m_rows;
    int m_columns;
    std::vector<Value> m_cells;
};

} // namespace common
