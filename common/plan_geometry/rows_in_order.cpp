#include "common/plan_geometry/rows_in_order.h"

#include <algorithm>
#include <utility>

namespace common {

std::vector<int> RowsInOrderOfValues(const VbArray<int16_t>& T, int floor, int count) {
  const int first = T.LBound(1), last = T.UBound(1);
  std::vector<int> rows;
  for (int r = 1; r < count && r <= T.UBound(3); ++r) rows.push_back(r);
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    for (int f = first; f <= last; ++f) {
      const int16_t x = T(f, floor, a), y = T(f, floor, b);
      if (x != y) return x < y;
    }
    return false;
  });
  return rows;
}

void PutRowsInOrderOfValues(VbArray<int16_t>& T, int floor, int count) {
  const std::vector<int> order = RowsInOrderOfValues(T, floor, count);
  const int first = T.LBound(1), last = T.UBound(1);
  std::vector<std::vector<int16_t>> values;
  values.reserve(order.size());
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
