/*
 * Renumbers the roof faces and sorts the roof lines and tile lines inside the plan tables, writing
 * the result back over the same rows. The lines are copied out and gathered into one sorted key
 * per face; the order of those keys gives a map from old to new face numbers, which lines and tile
 * lines then both go through before they are sorted. The keys must be built first, since they are
 * gathered by the old numbers. The counts stay as they are.
 */
#include "common/plan_geometry/roof_plan_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace common {

namespace {

using LineRow = std::array<int16_t, kRoofLineFields>;
using TileRow = std::array<int16_t, kRoofTileLineFields>;

// A line as a face's key takes it: from its lesser end (x, y, height), its kind and its other
// fields after.
LineRow KeyOf(LineRow row) {
  const std::array<int16_t, 3> a{row[0], row[1], row[2]}, b{row[3], row[4], row[5]};
  if (b < a) {
    for (int k = 0; k < 3; ++k) std::swap(row[size_t(k)], row[size_t(k + 3)]);
  }
  // Drops the face number, so that a key does not depend on the numbering it is to replace. Only
  // this copy is changed; the stored line keeps its direction.
  row[6] = int16_t(row[6] % 100);
  return row;
}

}  // namespace

void PutRoofPlanInOrder(PlanTables& T) {
  const int lines = std::min<int>(T.RoofCounts(1, 1, 1) - 1, T.RoofLines.UBound(3));
  const int tiles = std::min<int>(T.RoofCounts(1, 1, 2) - 1, T.RoofTileLines.UBound(3));
  const int faces = T.RoofCounts(1, 1, 3) - 1;
  if (lines < 1 || faces < 1) return;
  std::vector<LineRow> lineRows(static_cast<size_t>(lines));
  for (int i = 1; i <= lines; ++i)
    for (int f = 1; f <= kRoofLineFields; ++f)
      lineRows[size_t(i - 1)][size_t(f - 1)] = T.RoofLines(1, f, i);
  // Each face's key: its lines, in the order of their values.
  std::vector<std::pair<std::vector<LineRow>, int>> keys(static_cast<size_t>(faces));
  for (int g = 1; g <= faces; ++g) keys[size_t(g - 1)].second = g;
  for (const LineRow& row : lineRows) {
    const int g = row[6] / 100;
    if (row[6] > 0 && g >= 1 && g <= faces) keys[size_t(g - 1)].first.push_back(KeyOf(row));
  }
  for (auto& [key, g] : keys) std::sort(key.begin(), key.end());
  // A face without lines has an empty key and comes first; faces with equal keys keep their old
  // relative order.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int16_t> renumbered(static_cast<size_t>(faces + 1), 0);
  for (int n = 1; n <= faces; ++n) renumbered[size_t(keys[size_t(n - 1)].second)] = int16_t(n);
  // A number outside 1 to faces passes through unchanged.
  const auto face = [&](int g) {
    return g >= 1 && g <= faces ? renumbered[size_t(g)] : int16_t(g);
  };
  // With old face 3 now numbered 1, a field of 302 becomes 102.
  for (LineRow& row : lineRows)
    if (row[6] > 0) row[6] = int16_t(face(row[6] / 100) * 100 + row[6] % 100);
  std::sort(lineRows.begin(), lineRows.end());
  for (int i = 1; i <= lines; ++i)
    for (int f = 1; f <= kRoofLineFields; ++f)
      T.RoofLines(1, f, i) = lineRows[size_t(i - 1)][size_t(f - 1)];
  std::vector<TileRow> tileRows(static_cast<size_t>(std::max(tiles, 0)));
  for (int t = 1; t <= tiles; ++t) {
    for (int f = 1; f <= kRoofTileLineFields; ++f)
      tileRows[size_t(t - 1)][size_t(f - 1)] = T.RoofTileLines(1, f, t);
    TileRow& row = tileRows[size_t(t - 1)];
    if (row[6] > 0) row[6] = face(row[6]);
  }
  // Each face's tile lines together, the faces in their new numbers, as the plan lists them.
  std::sort(tileRows.begin(), tileRows.end(), [](const TileRow& a, const TileRow& b) {
    return std::make_pair(a[6], a) < std::make_pair(b[6], b);
  });
  for (int t = 1; t <= tiles; ++t)
    for (int f = 1; f <= kRoofTileLineFields; ++f)
      T.RoofTileLines(1, f, t) = tileRows[size_t(t - 1)][size_t(f - 1)];
}

}  // namespace common
