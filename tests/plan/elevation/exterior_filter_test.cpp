// The probes that tell an element inside the house from one on its outside.
#include "setup_fixture.h"

namespace elevation_test {
namespace {

struct ProbeCase {
  const char* name;
  std::array<int, 4> element;  // x1, y1, x2, y2
  int kind;
  bool cleared;
};

// Floor 1: rooms (1000,1000)-(1960,1960) and (1960,1000)-(2920,1960), a porch
// (1000,1960)-(1960,2400), a bay window (1000,700)-(1400,1000), a room stored with its
// corners swapped at (4000,4000)-(3000,3000), and a three-corner room A (3000,1000),
// B (3500,1000), C (3000,1500).
class ProbeTest : public SetupTest, public ::testing::WithParamInterface<ProbeCase> {
 protected:
  ProbeTest() {
    AddRoom(1, {1000, 1000, 1960, 1960, 3, 0, 0, 0});
    AddRoom(1, {1960, 1000, 2920, 1960, 2, 0, 0, 0});
    AddRoom(1, {1000, 1960, 1960, 2400, 6, 0, 0, 0});
    AddRoom(1, {1000, 700, 1400, 1000, 19, 0, 0, 0});
    AddRoom(1, {4000, 4000, 3000, 3000, 3, 0, 0, 0});
    AddRoom(1, {3000, 1000, 3500, 1000, 5, 3000, 1500, 10000});
  }
};

TEST_P(ProbeTest, ClearsOnlyWhatLiesInside) {
  const ProbeCase& c = GetParam();
  const auto& e = c.element;
  const int i = AddElement(1, {e[0], e[1], e[2], e[3], c.kind, 0, 0, 0});
  S.FilterExteriorElement(1, i, c.kind);
  EXPECT_EQ(S.ProbeInside1 == 1 && S.ProbeInside2 == 1, c.cleared);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProbeTest,
    ::testing::Values(
        ProbeCase{"WallBetweenTwoRooms", {1960, 1000, 1960, 1960}, 1, true},
        ProbeCase{"OutsideWall", {1000, 1200, 1000, 1800}, 1, false},
        ProbeCase{"WallFacingThePorch", {1200, 1960, 1800, 1960}, 1, false},
        ProbeCase{"WallFacingTheBayWindow", {1000, 1000, 1400, 1000}, 1, true},
        ProbeCase{"ColumnOnARoomCorner", {1000, 1000, 0, 0}, 3, true},
        ProbeCase{"FreePorchColumn", {1000, 2400, 0, 0}, 14, false},
        // 29 from vertical: probed left and right of (1974.5, 1480), both in rooms.
        ProbeCase{"NearlyVerticalWall", {1960, 1000, 1989, 1960}, 1, true},
        // 30 from vertical at the rooms' right side: probed on the perpendicular through
        // (2935, 1480), one probe in a room and one outside.
        ProbeCase{"SlopedWallLeavingTheRooms", {2920, 1000, 2950, 1960}, 1, false},
        ProbeCase{"SwappedCornersHoldNothing", {3500, 3200, 3500, 3800}, 1, false},
        // Probes (3050, 1000 +/- 50): one inside the triangle, one outside.
        ProbeCase{"TriangleSideProbe", {3000, 1000, 3100, 1000}, 1, false},
        // Probes (3100 -/+ 50, 1200): both inside the triangle.
        ProbeCase{"WallInsideTheTriangle", {3100, 1100, 3100, 1300}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, TriangleRoomCountsItsOppositeSideButNotItsThirdCorner) {
  const int r = AddRoom(1, {3000, 1000, 3500, 1000, 5, 3000, 1500, 10000});
  EXPECT_FALSE(S.ProbeInTriangleRoom(1, r, 3000, 1500));
  EXPECT_TRUE(S.ProbeInTriangleRoom(1, r, 3200, 1000));
  EXPECT_TRUE(S.ProbeInTriangleRoom(1, r, 3100, 1200));
  EXPECT_FALSE(S.ProbeInTriangleRoom(1, r, 3400, 1400));
}

}  // namespace
}  // namespace elevation_test
