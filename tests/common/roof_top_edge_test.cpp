// A roof face's top edge standing free (a 片流れ's high side), and the outer wall under a roof
// line's overhang: the rule both the exterior model and the elevations ask.
#include "common/plan_geometry/roof_top_edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace roof_top_edge_test {
namespace {

using common::PlanTables;
using common::RoofPlanLines;

// A roof line: its ends (tenths, height values), kind and face, floor.
struct Line {
  int16_t x1, y1, z1, x2, y2, z2, kind, face, floor;
};

void AddLine(PlanTables& T, const Line& l) {
  const int n = T.RoofCounts(1, 1, 1);
  const int16_t f[] = {l.x1, l.y1, l.z1, l.x2, l.y2, l.z2, int16_t(l.face * 100 + l.kind),
                       int16_t(l.floor + 10 * 455)};
  for (int k = 0; k < 8; ++k) T.RoofLines(1, k + 1, n) = f[k];
  T.RoofCounts(1, 1, 1) = int16_t(n + 1);
  if (T.RoofCounts(1, 1, 3) <= l.face) T.RoofCounts(1, 1, 3) = int16_t(l.face + 1);
}

void AddElement(PlanTables& T, int floor, std::array<int16_t, 4> e, int16_t word = 1) {
  const int n = T.PlanElementCount(1, floor);
  for (int k = 0; k < 4; ++k) T.PlanElements(k + 1, floor, n) = e[size_t(k)];
  T.PlanElements(5, floor, n) = word;
  T.PlanElementCount(1, floor) = int16_t(n + 1);
}

void AddRoom(PlanTables& T, int floor, std::array<int16_t, 4> r) {
  const int n = T.PlanRoomCount(floor);
  for (int k = 0; k < 4; ++k) T.PlanRooms(k + 1, floor, n) = r[size_t(k)];
  T.PlanRooms(5, floor, n) = 3;
  T.PlanRoomCount(floor) = int16_t(n + 1);
}

// One face of four lines over x -240 .. 4080 on floor 1: a shed falling south, its high edge at
// y `highEdgeY` (3368), its eaves y 3120 (4376), verges x -240 and 4080.
void AddShed(PlanTables& T, int16_t highEdgeY) {
  T.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
  AddLine(T, {-240, highEdgeY, 3368, 4080, highEdgeY, 3368, common::kRidge, 1, 1});
  AddLine(T, {-240, 3120, 4376, 4080, 3120, 4376, common::kEavesFascia, 1, 1});
  AddLine(T, {-240, highEdgeY, 3368, -240, 3120, 4376, common::kVerge, 1, 1});
  AddLine(T, {4080, highEdgeY, 3368, 4080, 3120, 4376, common::kVerge, 1, 1});
}

// A box 0..3840 x 0..2880 (walls, one room) under the shed.
PlanTables ShedBox(int16_t highEdgeY) {
  PlanTables T;
  AddElement(T, 1, {0, 0, 3840, 0});
  AddElement(T, 1, {3840, 0, 3840, 2880});
  AddElement(T, 1, {3840, 2880, 0, 2880});
  AddElement(T, 1, {0, 2880, 0, 0});
  AddRoom(T, 1, {0, 0, 3840, 2880});
  AddShed(T, highEdgeY);
  return T;
}

// The top edge stands free unless another face's line lies along it, at its height (a ridge two
// faces share) or another (a step of the roof), or a wall of a floor above stands along it.
TEST(RoofTopEdgeTest, AShedsHighSideStandsFreeAndASharedOrSteppedOrAbuttingLineDoesNot) {
  struct Case {
    const char* what;
    std::vector<Line> more;
    bool upperWall;
    bool free;
  };
  const Case cases[] = {
      {"the shed alone", {}, false, true},
      {"a face sharing it", {{-240, -240, 3368, 4080, -240, 3368, common::kRidge, 2, 1}}, false,
       false},
      {"a face stepping along it", {{-240, -240, 3560, 2000, -240, 3560, common::kRidge, 2, 1}},
       false, false},
      {"a face meeting it only at an end", {{4080, -240, 3368, 4800, -960, 3000, 4, 2, 1}}, false,
       true},
      {"a wall of floor 2 along it", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanTables T = ShedBox(-240);
    for (const Line& l : c.more) AddLine(T, l);
    if (c.upperWall) AddElement(T, 2, {-240, -240, 4080, -240});
    const RoofPlanLines L(T);
    EXPECT_EQ(common::FreeTopEdge(T, L, 1), c.free);
    // The eaves and the verges are never top edges.
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(common::FreeTopEdge(T, L, n)) << n;
  }
}

// The wall under the high edge: the north wall 240 in from it along its whole length; right under
// it (the edge at y 0), found at 0; a wall with a room between it and the edge is no outer wall;
// none beyond the reach.
TEST(RoofTopEdgeTest, TheWallUnderTheOverhangIsTheNearestOuterWallInLineWithTheEdge) {
  common::WallUnderRoofLine w;
  {
    const PlanTables T = ShedBox(-240);
    ASSERT_TRUE(common::FindWallUnderRoofLine(T, RoofPlanLines(T), 1, 0, 1, 720, w));
    EXPECT_DOUBLE_EQ(w.distance, 240);
    EXPECT_DOUBLE_EQ(w.from, 240);
    EXPECT_DOUBLE_EQ(w.to, 4080);
    EXPECT_DOUBLE_EQ(w.towardX, 0);
    EXPECT_DOUBLE_EQ(w.towardY, 1);
    // The face's plane over the wall's line: 3368 + 0.3 x 240.
    EXPECT_NEAR(common::RoofFacePlaneHeight(RoofPlanLines(T), 1, 1920, 0), 3440, 0.01);
    // Not within the reach.
    EXPECT_FALSE(common::FindWallUnderRoofLine(T, RoofPlanLines(T), 1, 0, 1, 200, w));
  }
  {
    const PlanTables T = ShedBox(0);
    ASSERT_TRUE(common::FindWallUnderRoofLine(T, RoofPlanLines(T), 1, 0, 1, 720, w));
    EXPECT_DOUBLE_EQ(w.distance, 0);
  }
  {
    // A room drawn out to the edge: the north wall has a room on its outside, a partition.
    PlanTables T = ShedBox(-240);
    AddRoom(T, 1, {0, -240, 3840, 0});
    EXPECT_FALSE(common::FindWallUnderRoofLine(T, RoofPlanLines(T), 1, 0, 1, 720, w));
  }
}

}  // namespace
}  // namespace roof_top_edge_test

namespace roof_top_edge_test {
namespace {

// A porch set back under the high edge in the box's north-west corner, x 0..1440, y 0..960:
// the north wall runs x 1440..3840, the porch's back wall y 960 x 0..1440, its side wall x 1440
// from the north wall's line to the back wall; the west wall starts at the back wall.
PlanTables PorchUnderHighEdge(int16_t highEdgeY) {
  PlanTables T;
  for (const std::array<int16_t, 4>& wall : {std::array<int16_t, 4>{1440, 0, 3840, 0},
                                             {3840, 0, 3840, 2880},
                                             {3840, 2880, 0, 2880},
                                             {0, 2880, 0, 960},
                                             {0, 960, 1440, 960},
                                             {1440, 0, 1440, 2880}})
    AddElement(T, 1, wall);
  AddRoom(T, 1, {0, 960, 1440, 2880});
  AddRoom(T, 1, {1440, 0, 3840, 2880});
  AddShed(T, highEdgeY);
  return T;
}

// Along the edge (x -240 .. 4080) the porch's back wall stands 1200 in from it over x 0..1440
// (240..1680 along the edge) and the north wall 240 in over x 1440..3840; the porch's side wall
// x 1440 stands across from the one to the other. With the edge right over the north wall (y 0)
// that stretch is found at 0 and the back wall 960 in. A wall out beyond the edge counts for
// nothing.
TEST(RoofTopEdgeTest, APorchSetBackUnderTheEdgeHasItsOwnWallAndItsSideWallAcross) {
  for (const int16_t edgeY : {int16_t(-240), int16_t(0)}) {
    SCOPED_TRACE(edgeY);
    PlanTables T = PorchUnderHighEdge(edgeY);
    // A wall standing out beyond the edge (a garden wall) is none of the walls under it.
    AddElement(T, 1, {0, -720, 3840, -720});
    common::WallsUnderRoofLine walls;
    ASSERT_TRUE(common::FindWallsUnderRoofLine(T, RoofPlanLines(T), 1, 0, 1, 720, walls));
    ASSERT_EQ(walls.stretches.size(), 2u);
    EXPECT_DOUBLE_EQ(walls.stretches[0].distance, 960 - edgeY);
    EXPECT_DOUBLE_EQ(walls.stretches[0].from, 240);
    EXPECT_DOUBLE_EQ(walls.stretches[0].to, 1680);
    EXPECT_DOUBLE_EQ(walls.stretches[1].distance, -edgeY);
    EXPECT_DOUBLE_EQ(walls.stretches[1].from, 1680);
    EXPECT_DOUBLE_EQ(walls.stretches[1].to, 4080);
    ASSERT_EQ(walls.returns.size(), 1u);
    EXPECT_DOUBLE_EQ(walls.returns[0].along, 1680);
    EXPECT_DOUBLE_EQ(walls.returns[0].from, -edgeY);
    EXPECT_DOUBLE_EQ(walls.returns[0].to, 960 - edgeY);
    EXPECT_DOUBLE_EQ(walls.towardX, 0);
    EXPECT_DOUBLE_EQ(walls.towardY, 1);
    // A verge meeting the edge at its west end stands on the porch's back wall, at its east end
    // on the north wall.
    EXPECT_DOUBLE_EQ(walls.DistanceNear(0), 960 - edgeY);
    EXPECT_DOUBLE_EQ(walls.DistanceNear(4320), -edgeY);
  }
}

// The box under the shed with the high edge at y -240, its north wall drawn as the pieces `north`.
PlanTables ShedBoxNorthWallInPieces(const std::vector<std::array<int16_t, 4>>& north) {
  PlanTables T;
  for (const std::array<int16_t, 4>& wall : north) AddElement(T, 1, wall);
  for (const std::array<int16_t, 4>& wall :
       {std::array<int16_t, 4>{3840, 0, 3840, 2880}, {3840, 2880, 0, 2880}, {0, 2880, 0, 0}})
    AddElement(T, 1, wall);
  AddRoom(T, 1, {0, 0, 3840, 2880});
  AddShed(T, -240);
  return T;
}

// What stands in the north wall's line under the high edge (y -240), from the box's north-west
// corner: a hanging wall across a porch's open front is no wall (the porch as above, a post at its
// open corner (0, 0)): the porch's back wall 1200 in over 240..1680 along the edge, the north wall
// 240 in beyond it, the side wall across. Within a wall, the wall going on past both its ends (the
// wall drawn in pieces x 0..1440 and 2400..3840 and nothing meeting it between), a hanging wall is
// the wall's, and so is a bay's waist wall across the bay's mouth (the bay 240 deep, x 1440..2400,
// its front under the edge): the house wall stands on above the bay, and the north wall 240 in is
// one stretch over the edge's whole length in the box (240..4080).
TEST(RoofTopEdgeTest, AHangingWallAcrossAnOpenFrontIsNoWallAndABaysMouthIsItsWalls) {
  struct Stretch {
    double distance, from, to;
  };
  struct Case {
    const char* what;
    bool porch;
    std::vector<std::pair<std::array<int16_t, 4>, int16_t>> more;
    std::vector<Stretch> stretches;
    size_t returns;
  };
  const int16_t hanging = common::kHangingWall, bay = 300, column = common::kColumn;
  const Case cases[] = {
      {"a hanging wall across the porch's front",
       true,
       {{{0, 0, 1440, 0}, hanging}, {{0, 0, 0, 0}, column}},
       {{1200, 240, 1680}, {240, 1680, 4080}},
       1},
      {"the same drawn from the side wall",
       true,
       {{{1440, 0, 0, 0}, hanging}, {{0, 0, 0, 0}, column}},
       {{1200, 240, 1680}, {240, 1680, 4080}},
       1},
      {"a hanging wall within the wall",
       false,
       {{{1440, 0, 2400, 0}, hanging}},
       {{240, 240, 4080}},
       0},
      {"a bay's mouth in the wall",
       false,
       {{{1440, 0, 2400, 0}, int16_t(bay + common::kWaistWall)},
        {{1440, 0, 1440, -240}, int16_t(bay + common::kWall)},
        {{1440, -240, 2400, -240}, int16_t(bay + common::kWall)},
        {{2400, -240, 2400, 0}, int16_t(bay + common::kWall)},
        {{1680, -240, 2160, -240}, int16_t(bay + common::kFixedWindow)}},
       {{240, 240, 4080}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanTables T;
    if (c.porch) {
      T = PorchUnderHighEdge(-240);
    } else {
      T = ShedBoxNorthWallInPieces({{0, 0, 1440, 0}, {2400, 0, 3840, 0}});
    }
    for (const auto& [e, word] : c.more) AddElement(T, 1, e, word);
    if (c.more.size() > 2) AddRoom(T, 1, {1440, -240, 2400, 0});
    common::WallsUnderRoofLine walls;
    EXPECT_TRUE(common::FindWallsUnderRoofLine(T, RoofPlanLines(T), 1, 0, 1, 720, walls));
    EXPECT_EQ(walls.stretches.size(), c.stretches.size());
    for (size_t k = 0; k < c.stretches.size() && k < walls.stretches.size(); ++k) {
      EXPECT_DOUBLE_EQ(walls.stretches[k].distance, c.stretches[k].distance) << k;
      EXPECT_DOUBLE_EQ(walls.stretches[k].from, c.stretches[k].from) << k;
      EXPECT_DOUBLE_EQ(walls.stretches[k].to, c.stretches[k].to) << k;
    }
    EXPECT_EQ(walls.returns.size(), c.returns);
  }
}

// The north wall drawn in two pieces, a wing's room (under a lower roof of its own) beyond the
// western piece toward the edge: below the wing's roof that piece stands between two rooms, above
// it outside under the high side's overhang. The wall is one outer wall along its whole length.
TEST(RoofTopEdgeTest, AnOuterWallsPieceWithARoomBeyondItIsTheWallsToo) {
  PlanTables T = ShedBoxNorthWallInPieces({{0, 0, 960, 0}, {960, 0, 3840, 0}});
  AddRoom(T, 1, {0, -960, 960, 0});
  common::WallsUnderRoofLine walls;
  ASSERT_TRUE(common::FindWallsUnderRoofLine(T, RoofPlanLines(T), 1, 0, 1, 720, walls));
  ASSERT_EQ(walls.stretches.size(), 1u);
  EXPECT_DOUBLE_EQ(walls.stretches[0].distance, 240);
  EXPECT_DOUBLE_EQ(walls.stretches[0].from, 240);
  EXPECT_DOUBLE_EQ(walls.stretches[0].to, 4080);
  EXPECT_TRUE(walls.returns.empty());
}

// What stands along the north wall's line a tenth or two off it under the high edge (y -240)
// stands at one distance, in every order of the elements: a window drawn 2 tenths outside
// between the wall's pieces (238 in) stands at the wall's 240; of two wall pieces 240 and 239
// in, the nearer the edge, 239, stands for both. One stretch over the box's length (240..4080).
TEST(RoofTopEdgeTest, WhatStandsAFewTenthsOffTheWallsLineStandsAtOneDistanceInEveryListing) {
  using Element = std::pair<std::array<int16_t, 4>, int16_t>;
  const struct {
    const char* what;
    std::vector<Element> north;
    double distance;
  } cases[] = {
      {"a window 2 tenths outside between the wall's pieces",
       {{{0, 0, 1440, 0}, common::kWall}, {{1440, -2, 2400, -2}, common::kFixedWindow},
        {{2400, 0, 3840, 0}, common::kWall}},
       240},
      {"two wall pieces a tenth apart",
       {{{0, 0, 1440, 0}, common::kWall}, {{1440, -1, 3840, -1}, common::kWall}},
       239},
  };
  for (const auto& c : cases) {
    std::vector<size_t> order(c.north.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    do {
      SCOPED_TRACE(::testing::Message() << c.what << ", order " << ::testing::PrintToString(order));
      PlanTables T = ShedBoxNorthWallInPieces({});
      PlanTables listed;
      for (size_t k : order) AddElement(listed, 1, c.north[k].first, c.north[k].second);
      for (int e = 1; e < T.PlanElementCount(1, 1); ++e)
        AddElement(listed, 1, {T.PlanElements(1, 1, e), T.PlanElements(2, 1, e), T.PlanElements(3, 1, e),
                               T.PlanElements(4, 1, e)});
      AddRoom(listed, 1, {0, 0, 3840, 2880});
      AddShed(listed, -240);
      common::WallsUnderRoofLine walls;
      ASSERT_TRUE(common::FindWallsUnderRoofLine(listed, RoofPlanLines(listed), 1, 0, 1, 720, walls));
      ASSERT_EQ(walls.stretches.size(), 1u);
      EXPECT_DOUBLE_EQ(walls.stretches[0].distance, c.distance);
      EXPECT_DOUBLE_EQ(walls.stretches[0].from, 240);
      EXPECT_DOUBLE_EQ(walls.stretches[0].to, 4080);
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

}  // namespace
}  // namespace roof_top_edge_test
