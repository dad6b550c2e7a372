// A roof face's top edge standing free (a 片流れ's high side), and the outer wall under a roof
// line's overhang: the rule both the exterior model and the elevations ask.
#include "common/plan_geometry/roof_top_edge.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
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

// A box 0..3840 x 0..2880 (walls, one room) on floor 1 under one face of four lines: a shed
// falling south, its high edge y -240 (3368), its eaves y 3120 (4376), verges x -240 and 4080.
PlanTables ShedBox(int16_t highEdgeY) {
  PlanTables T;
  T.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
  AddElement(T, 1, {0, 0, 3840, 0});
  AddElement(T, 1, {3840, 0, 3840, 2880});
  AddElement(T, 1, {3840, 2880, 0, 2880});
  AddElement(T, 1, {0, 2880, 0, 0});
  AddRoom(T, 1, {0, 0, 3840, 2880});
  AddLine(T, {-240, highEdgeY, 3368, 4080, highEdgeY, 3368, common::kRidge, 1, 1});
  AddLine(T, {-240, 3120, 4376, 4080, 3120, 4376, common::kEavesFascia, 1, 1});
  AddLine(T, {-240, highEdgeY, 3368, -240, 3120, 4376, common::kVerge, 1, 1});
  AddLine(T, {4080, highEdgeY, 3368, 4080, 3120, 4376, common::kVerge, 1, 1});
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
