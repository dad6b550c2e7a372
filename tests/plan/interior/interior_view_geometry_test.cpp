// The view wedge, its clip planes, the reference line and the segment view filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_view_geometry.h"

using namespace plan::interior;

namespace {

constexpr double kPi = 3.14159;

// A build's wedge for the eye and the target (eye height 5325).
ModelWork Wedge(int16_t eyeX, int16_t eyeY, int16_t targetX, int16_t targetY) {
  ModelWork B;
  B.EyeX = eyeX, B.EyeY = eyeY, B.EyeZ = 5325;
  B.TargetX = targetX, B.TargetY = targetY;
  ViewWedgeSetup(B);
  return B;
}

int16_t Verdict(ModelWork& B, int pass, std::array<int16_t, 6> s) {
  B.ClipPass = static_cast<int16_t>(pass);
  B.P1X = s[0], B.P1Y = s[1], B.P1Z = s[2], B.P2X = s[3], B.P2Y = s[4], B.P2Z = s[5];
  SegmentViewClip(B);
  return B.ClipVerdict;
}

TEST(InteriorViewGeometry, DirectionAnglesAndTheWedge) {
  ModelWork B;
  struct Case {
    double dx, dy, angle;
  };
  for (const Case c : {Case{1, 0, 0}, {0, 1, kPi / 2}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2},
                       {0, 0, 3 * kPi / 2}, {1, -1, std::atan(-1.0) + 2 * kPi}})
    EXPECT_DOUBLE_EQ(DirectionAngle(B, c.dx, c.dy), c.angle) << c.dx << "," << c.dy;

  // Along +x the wedge straddles the angle 0.
  B = Wedge(0, 0, 1000, 0);
  EXPECT_DOUBLE_EQ(B.LeftRayAngle, 2 * kPi - 50 * kPi / 180);
  EXPECT_DOUBLE_EQ(B.RightRayAngle, 50 * kPi / 180);
  EXPECT_DOUBLE_EQ(B.AngleRangeHigh, 2 * kPi);
  EXPECT_DOUBLE_EQ(B.AngleRangeLow, 0);
  EXPECT_EQ(PointInWedge(B, 1000, 0), 1);
  EXPECT_EQ(PointInWedge(B, 1000, 1100), 1);
  EXPECT_EQ(PointInWedge(B, 1000, -1100), 1);
  EXPECT_EQ(PointInWedge(B, 1000, 1300), 0);
  EXPECT_EQ(PointInWedge(B, -1000, 0), 0);
  // A point on an edge ray is inside.
  B.RightRayAngle = DirectionAngle(B, 1000, 1000);
  EXPECT_EQ(PointInWedge(B, 1000, 1000), 1);
  EXPECT_EQ(PointInWedge(B, 1000, 1001), 0);
}

TEST(InteriorViewGeometry, CrossingsCountOnlyOnTheSegmentAndAheadOfTheEye) {
  ModelWork B = Wedge(0, 0, 0, 1000);  // along +y: the left ray leans to +x
  auto cross = [&](std::array<int16_t, 3> p, std::array<int16_t, 3> q) {
    B.ClipP = {0, p[0], p[1], p[2]};
    B.ClipQ = {0, q[0], q[1], q[2]};
    B.HitValid = 7;
    SegmentPlaneHit(B, 1);
    return B.HitValid;
  };
  EXPECT_EQ(cross({0, 1000, 5000}, {2000, 1000, 5000}), 1);
  // Only the extension crosses.
  EXPECT_EQ(cross({0, 1000, 5000}, {500, 1000, 5000}), 0);
  // Behind the eye.
  EXPECT_EQ(cross({-2000, -1000, 5000}, {2000, -1000, 5000}), 0);
  // Along y the range test takes y.
  EXPECT_EQ(cross({1192, 0, 5000}, {1192, 2000, 5000}), 1);
  EXPECT_EQ(cross({1192, 0, 5000}, {1192, 500, 5000}), 0);
  // Parallel: nothing computed, the last validity kept.
  B.HitValid = 7;
  B.ClipP = {0, 0, 0, 5000};
  B.ClipQ = {0, B.LeftRayX, B.LeftRayY, 5000};
  SegmentPlaneHit(B, 1);
  EXPECT_EQ(B.HitDenominator, 0);
  EXPECT_EQ(B.HitValid, 7);
}

TEST(InteriorViewGeometry, EdgeRayHitsAndTheReferencePoints) {
  // R1's side wall seen from (960, 1440) along +y.
  ModelWork B = Wedge(960, 1440, 960, 2400);
  B.P1X = 1920, B.P1Y = 0, B.P2X = 1920, B.P2Y = 2880;
  EdgeRayHits(B);
  EXPECT_EQ(B.LeftRefX, 1920);
  EXPECT_EQ(B.LeftRefY, 2245);
  EXPECT_EQ(B.RightRefX, 0);
  EXPECT_EQ(B.RightRefY, 0);
  // A nearer hit replaces it.
  B.P1X = 1500, B.P2X = 1500;
  EdgeRayHits(B);
  EXPECT_EQ(B.LeftRefX, 1500);
  // A wall 140 beside the eye, met 140 / cos 40° = 183 out: its point 240 from the eye, the
  // root of 240² - 140² = 194.9 ahead, stands for the hit; the one as far behind is no point
  // of the view.
  B.P1X = 1100, B.P2X = 1100;
  EdgeRayHits(B);
  EXPECT_EQ(B.LeftHitDist, 240);
  EXPECT_EQ(B.LeftRefX, 1100);
  EXPECT_EQ(B.LeftRefY, 1635);
  // One point missing: both 960 out along the rays.
  ReferencePoints(B);
  EXPECT_EQ(B.LeftRefX, common::CInt(960 * std::cos(B.LeftRayAngle) + 960));
  EXPECT_EQ(B.RightRefY, common::CInt(960 * std::sin(B.RightRayAngle) + 1440));
  // Both present and 481 apart: kept; 480 apart: replaced.
  for (const auto& [gap, kept] : {std::pair{481, true}, {480, false}}) {
    B.LeftRefX = 100, B.LeftRefY = 3000, B.RightRefX = int16_t(100 + gap), B.RightRefY = 3000;
    ReferencePoints(B);
    EXPECT_EQ(B.LeftRefX == 100, kept) << gap;
  }
}

TEST(InteriorViewGeometry, ANearLineThatIsNoWallBesideTheEyeIsPassedOver) {
  // From (960, 1440) along +y: a line through the eye, met by both rays at the eye; a wall
  // straight ahead 100 out, met 100 / sin 40° = 156 out, whose points 240 from the eye, 218 to
  // either side, lie 65.4° off the view, outside it.
  const std::array<int16_t, 4> lines[] = {{960, 0, 960, 2880}, {0, 1540, 1920, 1540}};
  for (const std::array<int16_t, 4>& line : lines) {
    ModelWork B = Wedge(960, 1440, 960, 2400);
    B.P1X = line[0], B.P1Y = line[1], B.P2X = line[2], B.P2Y = line[3];
    EdgeRayHits(B);
    EXPECT_EQ(B.LeftHitDist, 30000) << line[1];
    EXPECT_EQ(B.RightHitDist, 30000) << line[1];
  }
}

// From (960, 1440) along +y, the left ray at 40° leaning to +x: two lines close beside the eye,
// a wall 140 off (x 1100, met 140 / cos 40° = 182.8 out, its point 240 from the eye 194.9 ahead:
// (1100, 1635)) and an inner shoji 100 off (x 1060, met 130.5 out, its point the root of
// 240² - 100² = 218.2 ahead: (1060, 1658)). The ray meets the shoji first: its point stands,
// whichever line comes first.
TEST(InteriorViewGeometry, OfTheLinesCloseBesideTheEyeTheOneTheRayMeetsFirstStands) {
  using Line = std::array<int16_t, 4>;
  const Line wall{1100, 0, 1100, 2880}, shoji{1060, 0, 1060, 2880};
  for (const auto& order : {std::array<Line, 2>{wall, shoji}, std::array<Line, 2>{shoji, wall}}) {
    ModelWork B = Wedge(960, 1440, 960, 2400);
    for (const Line& l : order) {
      B.P1X = l[0], B.P1Y = l[1], B.P2X = l[2], B.P2Y = l[3];
      EdgeRayHits(B);
    }
    EXPECT_EQ(B.LeftHitDist, 240);
    EXPECT_EQ(B.LeftRefX, 1060) << "the wall first: " << (order[0] == wall);
    EXPECT_EQ(B.LeftRefY, 1658) << "the wall first: " << (order[0] == wall);
  }
}

// The closed box x 10880..13760, y 9510..12390, the eye (10980, 9610) 100 in from its north-west
// corner looking toward (12800, 12390): the view at 0.99114 rad, the left edge ray at 0.11848 to
// its far end (13959, 9965), the right one at 1.86380 to (10113, 12482). The left ray leaves the
// box through the east wall at (13760, 9941.3), 2799.7 out, but meets the south wall's line at
// (34308.5, 12390), 23493.6 out, beyond the plan's 16 bits; the right ray meets the west wall's
// line at (10880, 9941.3), 346.0 out. Whichever order the walls come in, the nearest hits stand.
// The south wall alone gives the left ray no hit there; near the origin, where the view frame
// holds its hit, it gives that.
TEST(InteriorViewGeometry, AnEdgeRayHitBeyondThePlansNumbersGivesWayToTheWallWhateverTheOrder) {
  using Line = std::array<int16_t, 4>;
  std::array<Line, 4> walls{Line{10880, 9510, 13760, 9510}, Line{13760, 9510, 13760, 12390},
                            Line{13760, 12390, 10880, 12390}, Line{10880, 12390, 10880, 9510}};
  const auto offer = [](ModelWork& B, const Line& l) {
    B.P1X = l[0], B.P1Y = l[1], B.P2X = l[2], B.P2Y = l[3];
    EdgeRayHits(B);
  };
  std::sort(walls.begin(), walls.end());
  do {
    ModelWork B = Wedge(10980, 9610, 12800, 12390);
    ASSERT_EQ(B.LeftRayX, 13959);
    ASSERT_EQ(B.LeftRayY, 9965);
    for (const Line& l : walls) offer(B, l);
    EXPECT_EQ(B.LeftHitDist, 2800);
    EXPECT_EQ(B.LeftRefX, 13760);
    EXPECT_EQ(B.LeftRefY, 9941);
    EXPECT_EQ(B.RightHitDist, 346);
    EXPECT_EQ(B.RightRefX, 10880);
    EXPECT_EQ(B.RightRefY, 9941);
  } while (std::next_permutation(walls.begin(), walls.end()));

  const Line south{13760, 12390, 10880, 12390};
  ModelWork B = Wedge(10980, 9610, 12800, 12390);
  offer(B, south);
  EXPECT_EQ(B.LeftHitDist, 30000);
  EXPECT_EQ(B.LeftRefX, 0);
  EXPECT_EQ(B.LeftRefY, 0);
  // The same 10880 left and 9510 up: the hit (23428.51, 2880).
  B = Wedge(100, 100, 1920, 2880);
  offer(B, {2880, 2880, 0, 2880});
  EXPECT_EQ(B.LeftHitDist, 23494);
  EXPECT_EQ(B.LeftRefX, 23429);
  EXPECT_EQ(B.LeftRefY, 2880);
}

// The middle of two plan coordinates, halves to the even one, whatever their sum.
TEST(InteriorViewGeometry, MiddlesOfTwoCoordinates) {
  EXPECT_EQ(common::Middle16(15317, 17615), 16466);
  EXPECT_EQ(common::Middle16(32767, 32767), 32767);
  EXPECT_EQ(common::Middle16(-32768, -32767), -32768);
  EXPECT_EQ(common::Middle16(1, 2), 2);
  EXPECT_EQ(common::Middle16(2, 3), 2);
  EXPECT_EQ(common::Middle16(-3, 0), -2);
}

// An eye 43 plan units inside the corner of a house moved 12 modules right, (15317, 43),
// looking along +y: the left edge ray at 40° ends 3000 out at (15317 + 2298.1, 43 + 1928.4) =
// (17615, 1971), and the left side plane stands on the base line from the eye to there, its
// third point over the line's middle (16466, 1007): vertical, through both ends. The x sum
// 15317 + 17615 = 32932 passes 16 bits.
TEST(InteriorViewGeometry, ASidePlaneBesideTheRightEdgeOfThePlan) {
  const ModelWork B = Wedge(15317, 43, 15317, 1000);
  EXPECT_EQ(B.LeftRayX, 17615);
  EXPECT_EQ(B.LeftRayY, 1971);
  EXPECT_EQ(B.PlaneC[1], 0);
  for (const auto& [x, y] : {std::pair{15317, 43}, {17615, 1971}, {16466, 1007}})
    EXPECT_NEAR(B.PlaneA[1] * x + B.PlaneB[1] * y + B.PlaneC[1] * 5325, B.PlaneD[1],
                1e-9 * std::fabs(B.PlaneD[1]))
        << x << ", " << y;
}

TEST(InteriorViewGeometry, WallOffsetVectors) {
  struct Case {
    int16_t x2, y2, ox, oy;
  };
  for (const Case c : {Case{300, 400, 80, -60}, {500, 0, 0, -100}, {0, 500, -100, 0}}) {
    int16_t ox, oy;
    WallOffsetVector(0, 0, c.x2, c.y2, 100, ox, oy);
    EXPECT_EQ(ox, c.ox);
    EXPECT_EQ(oy, c.oy);
  }
}

TEST(InteriorViewGeometry, TheFilterByPass) {
  ModelWork B = Wedge(0, 0, 0, 3000);
  struct Case {
    const char* what;
    int pass;
    std::array<int16_t, 6> segment;
    int16_t verdict;
  };
  const Case cases[] = {
      {"inside", 1, {-300, 1000, 5000, 300, 1000, 5000}, 3},
      {"one end out", 1, {0, 1000, 5000, 3000, 1000, 5000}, 1},
      {"across in front", 1, {-3000, 1000, 5000, 3000, 1000, 5000}, 2},
      {"across behind the eye", 1, {-3000, -1000, 5000, 3000, -1000, 5000}, 0},
      {"column inside", 1, {300, 1000, 5000, 300, 1000, 5000}, 3},
      {"column outside", 1, {3000, 100, 5000, 3000, 100, 5000}, 0},
      {"near axis at +5", 1, {5, 1000, 5000, 25, 3000, 5000}, 0},
      {"near axis at +11", 1, {11, 1000, 5000, 31, 3000, 5000}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(Verdict(B, c.pass, c.segment), c.verdict) << c.what;
  // One end cut onto the left side plane.
  Verdict(B, 1, {0, 1000, 5000, 3000, 1000, 5000});
  EXPECT_EQ(B.P1X, 0);
  EXPECT_EQ(B.P2Y, 1000);
  EXPECT_NEAR(B.P2X, 1000 * std::tan(50 * kPi / 180), 1);
  // Parallel to the left side plane with one end inside: not seen.
  EXPECT_EQ(Verdict(B, 1, {0, 100, 5000, int16_t(-B.LeftRayX), int16_t(100 - B.LeftRayY), 5000}), 0);

  // Pass 2 against the reference line (±480, 960) that pass 1 left.
  B.LeftRefX = 480, B.LeftRefY = 960, B.RightRefX = -480, B.RightRefY = 960;
  B.RefPlaneSet = 0;
  const Case pass2[] = {
      {"beyond", 2, {-300, 1000, 5000, 300, 1000, 5000}, 3},
      {"before", 2, {-300, 900, 5000, 300, 900, 5000}, 0},
      {"through", 2, {100, 500, 5000, 100, 1500, 5000}, 1},
  };
  for (const Case& c : pass2) EXPECT_EQ(Verdict(B, c.pass, c.segment), c.verdict) << c.what;
  EXPECT_EQ(B.P1Y, 960);
  EXPECT_EQ(B.P2Y, 1500);
  // Built once: later hits do not move the plane.
  EXPECT_EQ(B.RefPlaneSet, 1);
}

// The level segment running straight ahead of the eye within a unit of its line of sight is left
// out whichever way the view runs on the plan, and only that one: from the eye (0, 0) the
// segment 5 to 25 off the line of sight and 1000 to 3000 along it, looking along +y, along
// +x and along -x (the first turned a quarter with its view), and 11 to 31 off it; looking at
// 45° the segment along the plan's y at the eye's x is 703 to 2104 off the line of sight
// ((y - x) / √2) and stays, while the one 5 to 10 off it along the view (4 and 7 rounded) goes.
TEST(InteriorViewGeometry, TheSegmentStraightAheadIsLeftOutWhicheverWayTheViewRuns) {
  struct Case {
    const char* what;
    std::array<int16_t, 2> target;
    std::array<int16_t, 6> segment;
    int16_t verdict;
  };
  const Case cases[] = {
      {"along +y", {0, 3000}, {5, 1000, 5000, 25, 3000, 5000}, 0},
      {"along +x", {3000, 0}, {1000, 5, 5000, 3000, 25, 5000}, 0},
      {"along +x, 11 off", {3000, 0}, {1000, 11, 5000, 3000, 31, 5000}, 3},
      {"along -x, turned a quarter", {-3000, 0}, {-1000, 5, 5000, -3000, 25, 5000}, 0},
      {"at 45°, along the plan's y", {3000, 3000}, {5, 1000, 5000, 25, 3000, 5000}, 3},
      {"at 45°, straight ahead", {3000, 3000}, {1000, 1005, 5000, 3000, 3010, 5000}, 0},
  };
  for (const Case& c : cases) {
    ModelWork B = Wedge(0, 0, c.target[0], c.target[1]);
    EXPECT_EQ(Verdict(B, 1, c.segment), c.verdict) << c.what;
  }
}

}  // namespace
