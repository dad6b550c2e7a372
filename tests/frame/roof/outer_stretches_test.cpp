// The outer stretches of a wall: the parts of it that do not have a room on both sides, so that
// a wall partly between rooms and partly beside a veranda, a porch or a space without a room is
// counted in the exterior outline along that part only, however it was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/roof/wall_steps_fixture.h"

namespace roof_lines_test {
namespace {

using ralvik_test::AddRoom;
using ralvik_test::AddThreePointRoom;
using ralvik_test::AddWall;

class OuterStretches : public WallStepsTest {
 protected:
  OuterStretches() {
    P.ModuleMm = 1820;
    P.BuildingSettings(9) = 1;
  }
  // The outer stretches of element e, as tenths along it from its first end.
  std::vector<std::pair<int, int>> Outer(int e, int length) {
    std::vector<std::pair<int, int>> out;
    for (const frame::ElementPart& s : frame::OuterStretches(P, 1, e))
      out.emplace_back(static_cast<int>(std::lround(s.from * length)), static_cast<int>(std::lround(s.to * length)));
    return out;
  }
};

// Rooms: A (0,0)-(960,1920) west of x 960; east of it B (960,0)-(1920,960) and a veranda
// (960,960)-(1920,1440); below that nothing. The wall x 960 has A on its west side all along,
// B beside its first 960, the veranda beside the next 480, no room beside the last 480.
TEST_F(OuterStretches, AWallIsOuterWhereOneSideHasNoRoom) {
  AddRoom(P, 1, 3, 0, 0, 960, 1920);
  AddRoom(P, 1, 4, 960, 0, 1920, 960);
  AddRoom(P, 1, 18, 960, 960, 1920, 1440);
  const int down = AddWall(P, 1, 960, 0, 960, 1920);
  const int up = AddWall(P, 1, 960, 1920, 960, 0);
  const int outside = AddWall(P, 1, 0, 1920, 1920, 1920);  // A above, nothing below
  const int between = AddWall(P, 1, 960, 0, 960, 960);     // A and B all along
  EXPECT_EQ(Outer(down, 1920), (std::vector<std::pair<int, int>>{{960, 1920}}));
  EXPECT_EQ(Outer(up, 1920), (std::vector<std::pair<int, int>>{{0, 960}}));
  EXPECT_EQ(Outer(outside, 1920), (std::vector<std::pair<int, int>>{{0, 1920}}));
  EXPECT_TRUE(Outer(between, 960).empty());
  // The veranda made a room: the wall is outer only beside the space without a room.
  P.PlanRooms(5, 1, 3) = 2;
  EXPECT_EQ(Outer(down, 1920), (std::vector<std::pair<int, int>>{{1440, 1920}}));
}

// A slanting partition between two three-point rooms: the probes beside its ends leave the
// triangles at their sharp corners, but rooms lie on both sides of it all along.
TEST_F(OuterStretches, ASlantingPartitionBetweenTrianglesIsInnerToItsEnds) {
  AddThreePointRoom(P, 1, 2, 0, 0, 2880, 0, 0, 1920);
  AddThreePointRoom(P, 1, 3, 2880, 0, 2880, 1920, 0, 1920);
  const int partition = AddWall(P, 1, 2880, 0, 0, 1920);
  EXPECT_TRUE(Outer(partition, 3461).empty());
  const int side = AddWall(P, 1, 0, 0, 2880, 0);
  EXPECT_EQ(Outer(side, 2880), (std::vector<std::pair<int, int>>{{0, 2880}}));
}

// The outline built from the outer stretches: the wall partly beside the veranda gives a piece
// of that part alone; whole or in two pieces cut beside the veranda, the same piece.
TEST_F(OuterStretches, TheOutlineTakesTheOuterStretchWhateverPiecesTheWallIsIn) {
  AddRoom(P, 1, 3, 0, 0, 960, 1920);
  AddRoom(P, 1, 4, 960, 0, 1920, 960);
  AddRoom(P, 1, 3, 960, 1440, 1920, 1920);
  AddRoom(P, 1, 18, 960, 960, 1920, 1440);
  const int wall = AddWall(P, 1, 960, 0, 960, 1920);
  const std::vector<MarkedPiece> whole = Pieces(*Outline(), 1);
  EXPECT_EQ(whole, (std::vector<MarkedPiece>{{960, 960, 960, 1440, 1, 0, 0}}));
  P.PlanElements(4, 1, wall) = 1200;
  AddWall(P, 1, 960, 1200, 960, 1920);
  EXPECT_EQ(Pieces(*Outline(), 1), whole);
}

}  // namespace
}  // namespace roof_lines_test
