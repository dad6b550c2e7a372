// The elevations of houses drawn both ways a newcomer draws them: every wall whole from corner
// to corner with its openings laid over it, and every wall in pieces up to each opening's
// ends. Both show the same lines, and plumb lines only where the outer walls turn.
#include <QString>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

// A plumb line is longer than any opening's frame (a 2000 mm door is 1055 tenths high) and
// runs at least a storey (3000 mm less the 500 mm foundation, 1319 tenths).
constexpr double kPlumbLength = 1200;

struct TwoFormCase {
  const authored_houses::House* house;
  // The places along each face (faces 1 to 4) where an outer wall turns, counted by hand
  // from the plan: the box's two corners on every face; the L's south face (face 1) and east
  // face (face 4) also see the wing's corner (x 1920 and y 2880) between.
  std::array<int, 4> turns;
};

using ContinuingWallsTest = HouseFacesTest;

// The places across a face where plumb lines stand.
std::set<int> PlumbPlaces(const std::vector<joined_lines::Segment>& face) {
  std::set<int> out;
  for (const auto& line : joined_lines::Join(face, 3)) {
    if (std::fabs(line.angle - joined_lines::kPi / 2) > 1e-3) continue;
    for (const auto& [from, to] : line.stretches)
      if (to - from > kPlumbLength) out.insert(int(std::lround(-line.offset)));
  }
  return out;
}

TEST_F(ContinuingWallsTest, WallsWholeOrInPiecesShowOneFaceWithPlumbLinesOnlyWhereTheyTurn) {
  const TwoFormCase cases[] = {
      {&authored_houses::kGableOneFloor, {2, 2, 2, 2}},
      {&authored_houses::kGableTwoFloors, {2, 2, 2, 2}},
      {&authored_houses::kHipped, {2, 2, 2, 2}},
      {&authored_houses::kLHouse, {3, 2, 2, 3}},
  };
  for (const TwoFormCase& c : cases) {
    SCOPED_TRACE(c.house->name);
    const QString whole = QString::fromUtf8(c.house->description);
    const auto wholeFaces = Faces(whole);
    const auto splitFaces = Faces(authored_houses::WithWallsSplitAtOpenings(whole));
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE(f + 1);
      EXPECT_GT(wholeFaces[f].size(), 20u);
      for (const auto& d : joined_lines::Differences(wholeFaces[f], splitFaces[f], 3,
                                                     "only whole", "only in pieces"))
        ADD_FAILURE() << d;
      EXPECT_EQ(PlumbPlaces(wholeFaces[f]).size(), size_t(c.turns[f]));
      EXPECT_EQ(PlumbPlaces(splitFaces[f]).size(), size_t(c.turns[f]));
    }
  }
}

}  // namespace
}  // namespace elevation_test
