/*
 * Orders a floor's rows by sorting row numbers over a flat copy of their fields; the in-place
 * version then writes the rows back in that order.
 */
#include "common/plan_geometry/rows_in_order.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace common {

std::vector<int> RowsInOrderOfValues(const VbArray<int16_t>& T, int floor, int count) {
  const int first = T.LBound(1), last = T.UBound(1);
  const size_t fields = static_cast<size_t>(last - first + 1);
  std::vector<int> rows;
  // Row `count` itself is excluded, and a count past the table stops at its last row.
  for (int r = 1; r < count && r <= T.UBound(3); ++r) rows.push_back(r);
  // Each row's values read once, side by side, for the comparisons.
  std::vector<int16_t> values;
  values.reserve(rows.size() * fields);
  for (const int r : rows)
    for (int f = first; f <= last; ++f) values.push_back(T(f, floor, r));
  // Rows were listed from 1 without gaps, so row r starts at (r - 1) * fields: with 5 fields, row
  // 3 starts at 10.
  const auto of = [&](int r) { return values.begin() + static_cast<std::ptrdiff_t>(size_t(r - 1) * fields); };
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    return std::lexicographical_compare(of(a), of(a) + std::ptrdiff_t(fields), of(b),
                                        of(b) + std::ptrdiff_t(fields));
  });
  return rows;
}

void PutRowsInOrderOfValues(VbArray<int16_t>& T, int floor, int count) {
  const std::vector<int> order = RowsInOrderOfValues(T, floor, count);
  const int first = T.LBound(1), last = T.UBound(1);
  std::vector<std::vector<int16_t>> values;
  values.reserve(order.size());
  // Every row is copied out before any is written, since writing row 1 may overwrite values a
  // later place still needs.
  for (int r : order) {
    std::vector<int16_t> row;
    for (int f = first; f <= last; ++f) row.push_back(T(f, floor, r));
    values.push_back(std::move(row));
  }
  for (size_t k = 0; k < values.size(); ++k)
    for (int f = first; f <= last; ++f)
      T(f, floor, static_cast<int>(k) + 1) = values[k][static_cast<size_t>(f - first)];
}

}  // namespace common
