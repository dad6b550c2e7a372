// The wall pieces against the storeys below and above: the common parts with the adjacent
// floor's pieces, the remainders they leave, and the room test of the midpoints.
#include <gtest/gtest.h>

#include "tests/fixtures/plan_fixture.h"
#include "tests/fixtures/two_storey_house.h"
#include "tests/frame/roof/wall_steps_fixture.h"

namespace roof_lines_test {
namespace {

using frame::WallPiece;

TEST(CollinearOverlap, OneRowPerRuleWithItsPieces) {
  const struct {
    const char* rule;
    WallPiece seg, other;
    int result;
    WallPiece common, piece1, piece2;
  } cases[] = {
      {"1 same start, ends inside: cut A", {0, 0, 960, 0}, {5, 0, 480, 0}, 2, {0, 0, 480, 0}, {480, 0, 960, 0}, {}},
      {"1 same start, along", {0, 0, 960, 0}, {0, 0, 1920, 0}, 1, {0, 0, 960, 0}, {}, {}},
      {"2 touching at the start", {960, 0, 1920, 0}, {0, 0, 955, 0}, 0, {960, 0, 1920, 0}, {}, {}},
      {"3 touching at the end", {0, 0, 960, 0}, {969, 0, 1920, 0}, 0, {0, 0, 960, 0}, {}, {}},
      {"4 same end, starts inside: cut B", {0, 0, 960, 0}, {480, 0, 965, 0}, 2, {480, 0, 960, 0}, {0, 0, 480, 0}, {}},
      {"4 same end, along", {0, 0, 960, 0}, {-100, 0, 960, 0}, 1, {0, 0, 960, 0}, {}, {}},
      {"5 before", {960, 0, 1920, 0}, {0, 0, 480, 0}, 0, {960, 0, 1920, 0}, {}, {}},
      {"6 over the start: cut A", {480, 0, 1920, 0}, {0, 0, 960, 0}, 2, {480, 0, 960, 0}, {960, 0, 1920, 0}, {}},
      {"7 covered", {480, 0, 960, 0}, {0, 0, 1920, 0}, 1, {480, 0, 960, 0}, {}, {}},
      {"8 inside: cut C", {0, 0, 1920, 0}, {480, 0, 960, 0}, 3, {480, 0, 960, 0}, {0, 0, 480, 0}, {960, 0, 1920, 0}},
      {"9 over the end: cut B", {0, 0, 960, 0}, {480, 0, 1920, 0}, 2, {480, 0, 960, 0}, {0, 0, 480, 0}, {}},
      {"10 after", {0, 0, 480, 0}, {960, 0, 1920, 0}, 0, {0, 0, 480, 0}, {}, {}},
      {"parallel 1 apart", {0, 0, 960, 0}, {0, 1, 960, 1}, 0, {0, 0, 960, 0}, {}, {}},
      {"not parallel", {0, 0, 960, 0}, {0, 0, 960, 10}, 0, {0, 0, 960, 0}, {}, {}},
      // Ends come ordered along the axis after a match, along y when x differs by 9 or less.
      {"reversed, along", {960, 0, 0, 0}, {1920, 0, 0, 0}, 1, {0, 0, 960, 0}, {}, {}},
      {"vertical, reversed", {0, 960, 0, 0}, {0, 0, 0, 1920}, 1, {0, 0, 0, 960}, {}, {}},
      {"reversed, inside", {1920, 0, 0, 0}, {960, 0, 480, 0}, 3, {480, 0, 960, 0}, {0, 0, 480, 0}, {960, 0, 1920, 0}},
  };
  for (const auto& c : cases) {
    frame::RoofLinesWork W;
    WallPiece seg = c.seg, piece1, piece2;
    frame::CollinearOverlap(W, seg, c.other, piece1, piece2);
    EXPECT_EQ(W.CrossResult, c.result) << c.rule;
    EXPECT_EQ(seg, c.common) << c.rule;
    EXPECT_EQ(piece1, c.piece1) << c.rule;
    EXPECT_EQ(piece2, c.piece2) << c.rule;
  }
}

class StoreyMarks : public WallStepsTest {};

TEST_F(StoreyMarks, TwoStoreyHouseCutsItsPiecesToTheCommonPartsAndLooksForRoomsAbove) {
  ralvik_test::AddTwoStoreyHouse(P);
  const auto W = Storeys();
  ASSERT_EQ(W->FloorsInPlan, 2);
  // Floor 1: the east wall ends under floor 2's east wall, its rest stays unmarked; floor 2's
  // waist wall lies inside the south wall, which leaves two remainders that the same pass
  // visits (no partner above, no room above). The north and west walls have no partner above
  // but lie under the room that follows the veranda in floor 2's list.
  EXPECT_EQ(Pieces(*W, 1), (std::vector<MarkedPiece>{{0, 0, 3840, 0, 1, 0, 1},
                                                       {3840, 0, 3840, 1920, 1, 0, 1},
                                                       {960, 2880, 2880, 2880, 1, 0, 1},
                                                       {0, 2880, 0, 0, 1, 0, 1},
                                                       {3840, 1920, 3840, 2880, 1, 0, 0},
                                                       {0, 2880, 960, 2880, 1, 0, 0},
                                                       {2880, 2880, 3840, 2880, 1, 0, 0}}));
  // Floor 2: the east wall runs 100 past its support; the common part is marked, the 100
  // piece not. The top floor gets no room test: its south wall over floor 1's room stays
  // unmarked.
  EXPECT_EQ(Pieces(*W, 2), (std::vector<MarkedPiece>{{-480, -100, 3840, -100, 1, 0, 0},
                                                       {3840, 0, 3840, 1920, 1, 1, 0},
                                                       {3840, 1920, -480, 1920, 1, 0, 0},
                                                       {-480, 1920, -480, -100, 1, 0, 0},
                                                       {960, 2880, 2880, 2880, 18, 1, 0},
                                                       {3840, -100, 3840, 0, 1, 0, 0}}));
  W->NextFaceNumber = 1;  // no roof: every wall up to the next level
  frame::FacePlanesStep(*W);
  for (int f = 1; f <= 2; ++f)
    ShootWalls(*W, FloorHeights(P, *W, f), W->FloorSegmentCount(f), QStringLiteral("two_storey_walls_%1").arg(f));
}

TEST_F(StoreyMarks, WaistWallsBelowAndHangingWallsAboveCarryNothing) {
  const struct {
    int16_t lowerKind, upperKind;
    int lowerAbove, upperBelow;
  } cases[] = {{1, 1, 1, 1}, {18, 1, 1, 0}, {1, 8, 0, 1}};
  for (const auto& c : cases) {
    frame::RoofLinesWork W;
    W.FloorsInPlan = 2;
    for (int f = 1; f <= 5; ++f) W.FloorSegmentCount(f) = 1;
    frame::AppendSegmentPiece(W, 1, c.lowerKind, {0, 0, 960, 0});
    frame::AppendSegmentPiece(W, 2, c.upperKind, {0, 0, 960, 0});
    frame::MarkSegmentStoreys(P, W);
    EXPECT_EQ(W.SegmentStoreyMarks(1, 1, 2), c.lowerAbove) << c.lowerKind << " " << c.upperKind;
    EXPECT_EQ(W.SegmentStoreyMarks(2, 1, 1), c.upperBelow) << c.lowerKind << " " << c.upperKind;
    EXPECT_EQ(W.FloorSegmentCount(1), 2);
  }
}

TEST_F(StoreyMarks, TheRoomTestPassesOverRoomsThatAreNoRoomsAndCountsTwoHalfCrossings) {
  // Floor 2's rooms: a deleted one, a porch, a veranda and a four-point outline before the
  // room that holds the point.
  for (const int16_t code : {0, 6, 18, 101, -101}) {
    P.PlanRoomCount(2) = 1;
    ralvik_test::AddRoom(P, 2, code, 0, 0, 3840, 2880);
    ralvik_test::AddRoom(P, 2, 3, 0, 0, 1920, 1920);
    frame::RoofLinesWork W;
    W.SegBX = 960;
    W.SegBY = 960;
    EXPECT_EQ(frame::PointInFloorRooms(P, W, 2), 1) << code;
    W.SegBX = 2880;
    EXPECT_EQ(frame::PointInFloorRooms(P, W, 2), 0) << code;
  }
  // A three-corner room: the point inside when the ray from the first corner leaves through the
  // far side at or beyond it.
  P.PlanRoomCount(2) = 1;
  ralvik_test::AddThreePointRoom(P, 2, 3, 0, 0, 1920, 0, 0, 1920);
  P.PlanRooms(5, 2, 2) = 0;  // the next free record, empty
  frame::RoofLinesWork W;
  W.SegBX = 480, W.SegBY = 480;
  EXPECT_EQ(frame::PointInFloorRooms(P, W, 2), 1);
  W.SegBX = 1440, W.SegBY = 1440;
  EXPECT_EQ(frame::PointInFloorRooms(P, W, 2), 0);
  // A room of no depth, (0, 0)-(960, 0): the ray from its first corner meets its far edge's
  // line at that corner, half a crossing. The state is kept across rooms, a porch between
  // them included: the second half crossing makes the point inside.
  for (int r = 1; r <= 4; ++r)
    for (int field = 5; field <= 8; ++field) P.PlanRooms(field, 2, r) = 0;
  for (const int rooms : {1, 2}) {
    P.PlanRoomCount(2) = 1;
    ralvik_test::AddRoom(P, 2, 3, 0, 0, 960, 0);
    ralvik_test::AddRoom(P, 2, 6, 0, 0, 3840, 2880);
    if (rooms == 2) ralvik_test::AddRoom(P, 2, 3, 0, 0, 960, 0);
    W.SegBX = 480, W.SegBY = 100;
    EXPECT_EQ(frame::PointInFloorRooms(P, W, 2), rooms == 2 ? 1 : 0) << rooms;
  }
}

}  // namespace
}  // namespace roof_lines_test
