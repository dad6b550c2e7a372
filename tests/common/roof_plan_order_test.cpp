// The roof plan put in the order of its values: the same roof clicked in another order (its faces,
// each face's lines) gives the same tables, each line keeping its face and each tile line its
// face's new number; a face's number does not hang on which end its lines were drawn from.
#include "common/plan_geometry/roof_plan_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace roof_plan_order_test {
namespace {

using common::PlanTables;

// A roof line: its ends (tenths, height values) and kind.
struct Line {
  int16_t x1, y1, z1, x2, y2, z2, kind;
};

// A gable 0..4000 x 0..3000 with its ridge along y 1500: the south face (1) and the north face (2),
// each with one tile line down its slope.
const std::vector<Line> kSouth{{0, 1500, 3000, 4000, 1500, 3000, 1},
                               {0, 0, 2500, 4000, 0, 2500, 2},
                               {0, 0, 2500, 0, 1500, 3000, 3},
                               {4000, 0, 2500, 4000, 1500, 3000, 3}};
const std::vector<Line> kNorth{{0, 1500, 3000, 4000, 1500, 3000, 1},
                               {0, 3000, 2500, 4000, 3000, 2500, 2},
                               {0, 3000, 2500, 0, 1500, 3000, 3},
                               {4000, 3000, 2500, 4000, 1500, 3000, 3}};
const std::array<int16_t, 3> kSouthTile{2000, 0, 1500}, kNorthTile{2000, 3000, 1500};

// The faces clicked in the order given, each face's lines reversed when `backwards`, and each
// line drawn from its other end when `flipped`.
PlanTables Roof(bool northFirst, bool backwards, bool flipped) {
  PlanTables T;
  T.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 20);
  T.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 4);
  const auto add = [&](const std::vector<Line>& lines, int face, std::array<int16_t, 3> tile) {
    std::vector<Line> ls = lines;
    if (backwards) std::reverse(ls.begin(), ls.end());
    for (Line l : ls) {
      if (flipped) {
        std::swap(l.x1, l.x2);
        std::swap(l.y1, l.y2);
        std::swap(l.z1, l.z2);
      }
      const int n = T.RoofCounts(1, 1, 1);
      const int16_t f[] = {l.x1, l.y1, l.z1, l.x2, l.y2, l.z2, int16_t(face * 100 + l.kind), 4551};
      for (int k = 0; k < 8; ++k) T.RoofLines(1, k + 1, n) = f[k];
      T.RoofCounts(1, 1, 1) = int16_t(n + 1);
    }
    const int t = T.RoofCounts(1, 1, 2);
    T.RoofTileLines(1, 1, t) = tile[0];
    T.RoofTileLines(1, 2, t) = tile[1];
    T.RoofTileLines(1, 4, t) = tile[0];
    T.RoofTileLines(1, 5, t) = tile[2];
    T.RoofTileLines(1, 7, t) = int16_t(face);
    T.RoofCounts(1, 1, 2) = int16_t(t + 1);
    T.RoofCounts(1, 1, 3) = int16_t(face + 1);
  };
  if (northFirst) {
    add(kNorth, 1, kNorthTile);
    add(kSouth, 2, kSouthTile);
  } else {
    add(kSouth, 1, kSouthTile);
    add(kNorth, 2, kNorthTile);
  }
  return T;
}

std::vector<std::vector<int16_t>> LineRows(const PlanTables& T) {
  std::vector<std::vector<int16_t>> rows;
  for (int i = 1; i < T.RoofCounts(1, 1, 1); ++i) {
    std::vector<int16_t> r;
    for (int f = 1; f <= common::kRoofLineFields; ++f) r.push_back(T.RoofLines(1, f, i));
    rows.push_back(r);
  }
  return rows;
}

std::vector<std::vector<int16_t>> TileRows(const PlanTables& T) {
  std::vector<std::vector<int16_t>> rows;
  for (int i = 1; i < T.RoofCounts(1, 1, 2); ++i) {
    std::vector<int16_t> r;
    for (int f = 1; f <= common::kRoofTileLineFields; ++f) r.push_back(T.RoofTileLines(1, f, i));
    rows.push_back(r);
  }
  return rows;
}

// A line keeps the direction it was drawn in (the views read a verge from its eaves end); the
// faces are numbered alike either way.
TEST(RoofPlanOrderTest, TheSameRoofClickedInAnyOrderGivesTheSameTables) {
  for (const bool flipped : {false, true}) {
    PlanTables first = Roof(false, false, flipped);
    common::PutRoofPlanInOrder(first);
    const auto lines = LineRows(first), tiles = TileRows(first);
    ASSERT_EQ(lines.size(), 8u);
    ASSERT_EQ(tiles.size(), 2u);
    for (const bool northFirst : {false, true})
      for (const bool backwards : {false, true}) {
        PlanTables T = Roof(northFirst, backwards, flipped);
        common::PutRoofPlanInOrder(T);
        EXPECT_EQ(LineRows(T), lines) << northFirst << backwards << flipped;
        EXPECT_EQ(TileRows(T), tiles) << northFirst << backwards << flipped;
        EXPECT_EQ(T.RoofCounts(1, 1, 3), 3);
      }
  }
}

TEST(RoofPlanOrderTest, EachLineKeepsItsFaceAndEachTileLineItsFacesNewNumber) {
  for (const bool northFirst : {false, true}) {
    PlanTables T = Roof(northFirst, true, true);
    common::PutRoofPlanInOrder(T);
    // Each face's number by its eaves (kind 2): the south eaves at y 0, the north at 3000.
    std::map<int, int> eavesY;
    std::map<int, std::set<int>> kinds;
    for (const auto& r : LineRows(T)) {
      kinds[r[6] / 100].insert(r[6] % 100);
      if (r[6] % 100 == 2) eavesY[r[6] / 100] = r[1];
    }
    ASSERT_EQ(eavesY.size(), 2u);
    for (const auto& [face, k] : kinds) EXPECT_EQ(k, (std::set<int>{1, 2, 3})) << face;
    // Each tile line lies on the face its number now names: the south tile at y 0 on the face
    // whose eaves lie at y 0.
    for (const auto& r : TileRows(T)) EXPECT_EQ(eavesY.at(r[6]), r[1]) << northFirst;
    // The face listed with its lines sorted first (the south: its eaves the least line) is 1.
    EXPECT_EQ(eavesY.at(1), 0);
  }
}

}  // namespace
}  // namespace roof_plan_order_test
