// The first members of a new roof-framing plan: edge beams of the rooms, and under the upper
// floors' rooms cross beams and joists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

using Member = std::array<int16_t, 5>;  // x1, y1, x2, y2, kind
using Members = std::vector<Member>;

class FirstMembers : public RoofLinesTest {
 protected:
  FirstMembers() {
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, frame::kRoofFramingMemberSlots);
    P.BuildingSettings(9) = 2;
  }
  Members Floor(int f) const {
    Members m;
    for (int i = 1; i < P.RoofFramingCount(f); ++i) {
      m.push_back({P.RoofFramingMembers(f, 1, i), P.RoofFramingMembers(f, 2, i), P.RoofFramingMembers(f, 3, i),
                   P.RoofFramingMembers(f, 4, i), P.RoofFramingMembers(f, 5, i)});
      EXPECT_EQ(P.RoofFramingMembers(f, 6, i), 0);
      EXPECT_EQ(P.RoofFramingMembers(f, 7, i), 0);
    }
    return m;
  }
  static Members Edges(int x1, int y1, int x2, int y2) {
    auto v = [](int a) { return static_cast<int16_t>(a); };
    return {{v(x1), v(y1), v(x2), v(y1), 1}, {v(x1), v(y1), v(x1), v(y2), 1},
            {v(x1), v(y2), v(x2), v(y2), 1}, {v(x2), v(y1), v(x2), v(y2), 1}};
  }
  // Joists across x at these y (kind k), or along y at these x.
  static Members AcrossX(int x1, int x2, std::vector<int> ys, int16_t kind) {
    Members m;
    for (int y : ys) m.push_back({static_cast<int16_t>(x1), static_cast<int16_t>(y), static_cast<int16_t>(x2), static_cast<int16_t>(y), kind});
    return m;
  }
  static Members AlongY(int y1, int y2, std::vector<int> xs, int16_t kind) {
    Members m;
    for (int x : xs) m.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y1), static_cast<int16_t>(x), static_cast<int16_t>(y2), kind});
    return m;
  }
  static Members Join(std::initializer_list<Members> parts) {
    Members all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  frame::RoofLinesWork W;
};

TEST_F(FirstMembers, UpperRoomsGetCrossBeamsAndJoistsOnTheFloorBelow) {
  const struct {
    const char* what;
    int16_t code;
    int x1, y1, x2, y2;
    Members below;  // after the four edge beams
  } cases[] = {
      // Wide and shallow: the cross beam along x would lie 60 beyond the far side and is not
      // stored; joists along y every 158.
      {"1440 x 900", 1, 0, 0, 1440, 900,
       AlongY(0, 900, {10, 1430, 168, 326, 484, 642, 800, 958, 1116, 1274}, 4)},
      // Both sides 481-960, dy > dx: no cross beam, joists across x.
      {"600 x 800", 1, 0, 0, 600, 800, AcrossX(0, 600, {10, 790, 168, 326, 484, 642}, 4)},
      // A Japanese room without a pitch setting: kind 5 every 237.
      {"Japanese 960 x 960", 2, 0, 0, 960, 960, AlongY(0, 960, {10, 950, 247, 484, 721}, 5)},
      // A cross beam on the far side itself is kept.
      {"960 x 1440", 1, 0, 0, 960, 1440,
       Join({AlongY(0, 1440, {960}, 1),
             AcrossX(0, 960, {10, 1430, 168, 326, 484, 642, 800, 958, 1116, 1274}, 4)})},
      // Narrower than one spacing: the inner joist would lie beyond the far side.
      {"100 x 100", 1, 0, 0, 100, 100, AcrossX(0, 100, {10, 90}, 4)},
      // Stairs and voids get only their edge beams.
      {"stairs", 12, 0, 0, 1440, 1440, {}},
      // Past two modules both ways: the cross beams one module apart along the longer side,
      // spanning the shorter, the joists every 158 across them; the same turned a quarter.
      {"2880 x 2400", 1, 0, 0, 2880, 2400,
       Join({AlongY(0, 2400, {960, 1920}, 1),
             AcrossX(0, 2880, {10, 2390, 168, 326, 484, 642, 800, 958, 1116, 1274, 1432, 1590, 1748,
                               1906, 2064, 2222, 2380}, 4)})},
      {"2400 x 2880", 1, 0, 0, 2400, 2880,
       Join({AcrossX(0, 2400, {960, 1920}, 1),
             AlongY(0, 2880, {10, 2390, 168, 326, 484, 642, 800, 958, 1116, 1274, 1432, 1590, 1748,
                              1906, 2064, 2222, 2380}, 4)})},
      // Both sides at most 480: the joists span the shorter side, either way round.
      {"480 x 240", 1, 0, 0, 480, 240, AlongY(0, 240, {10, 470, 168, 326}, 4)},
      {"240 x 480", 1, 0, 0, 240, 480, AcrossX(0, 240, {10, 470, 168, 326}, 4)},
  };
  for (const auto& c : cases) {
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.PlanRoomCount(2) = 1;
    ralvik_test::AddRoom(P, 2, c.code, c.x1, c.y1, c.x2, c.y2);
    frame::FirstRoofFramingMembers(P, W);
    const Members edges = Edges(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Floor(2), edges) << c.what;
    EXPECT_EQ(Floor(1), Join({edges, c.below})) << c.what;
  }
}

// A room's box is read from its least to its greatest corner: corners given in any order lay
// the members of "2880 x 2400" above (the edges as given, each with its lesser end first).
TEST_F(FirstMembers, AnUpperRoomsCornersInAnyOrderLayTheSameMembers) {
  const Members worked = Join({Edges(0, 0, 2880, 2400), AlongY(0, 2400, {960, 1920}, 1),
                               AcrossX(0, 2880, {10, 2390, 168, 326, 484, 642, 800, 958, 1116, 1274,
                                                 1432, 1590, 1748, 1906, 2064, 2222, 2380}, 4)});
  const auto sorted = [](Members m) {
    std::sort(m.begin(), m.end());
    return m;
  };
  const struct {
    const char* what;
    int x1, y1, x2, y2;
  } corners[] = {
      {"least first", 0, 0, 2880, 2400},
      {"x the other way", 2880, 0, 0, 2400},
      {"y the other way", 0, 2400, 2880, 0},
      {"greatest first", 2880, 2400, 0, 0},
  };
  for (const auto& c : corners) {
    SCOPED_TRACE(c.what);
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.PlanRoomCount(2) = 1;
    ralvik_test::AddRoom(P, 2, 1, c.x1, c.y1, c.x2, c.y2);
    frame::FirstRoofFramingMembers(P, W);
    EXPECT_EQ(sorted(Floor(1)), sorted(worked));
  }
}

TEST_F(FirstMembers, APitchSettingNotAbove0IsTheDefault) {
  W.PitchSizeValues(10) = -300;
  ralvik_test::AddRoom(P, 2, 1, 0, 0, 600, 800);
  frame::FirstRoofFramingMembers(P, W);
  EXPECT_EQ(Floor(1), Join({Edges(0, 0, 600, 800), AcrossX(0, 600, {10, 790, 168, 326, 484, 642}, 4)}));
}

TEST_F(FirstMembers, RoomsThatTakePartAndTheirEdges) {
  P.BuildingSettings(9) = 1;
  ralvik_test::AddRoom(P, 1, 6, 0, 0, 960, 960);    // porch
  ralvik_test::AddRoom(P, 1, 18, 0, 0, 960, 960);   // veranda
  ralvik_test::AddRoom(P, 1, 19, 0, 0, 960, 960);   // bay window
  ralvik_test::AddRoom(P, 1, -101, 0, 0, 960, 960);  // four-point outline
  ralvik_test::AddRoom(P, 1, 1, 960, 960, 0, 0);    // corners the other way round
  ralvik_test::AddThreePointRoom(P, 1, 3, 0, 0, 960, 0, 480, 960);
  frame::FirstRoofFramingMembers(P, W);
  EXPECT_EQ(Floor(1), (Members{{0, 960, 960, 960, 1}, {960, 0, 960, 960, 1}, {0, 0, 960, 0, 1},
                               {0, 0, 0, 960, 1}, {0, 0, 960, 0, 1}, {480, 960, 960, 0, 1},
                               {0, 0, 480, 960, 1}}));
}

TEST_F(FirstMembers, AFullFloorKeepsItsFirst3000Members) {
  P.RoofFramingCount(1) = 2999;
  ralvik_test::AddRoom(P, 1, 1, 0, 0, 960, 960);
  frame::FirstRoofFramingMembers(P, W);
  EXPECT_EQ(P.RoofFramingCount(1), 3001);
  EXPECT_EQ(P.RoofFramingMembers(1, 3, 3000), 0);  // the second edge (0,0)-(0,960)
  EXPECT_EQ(P.RoofFramingMembers(1, 4, 3000), 960);
}

}  // namespace
}  // namespace roof_lines_test
